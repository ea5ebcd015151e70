/*
 * Checks that a default-built analytics record has an empty but non-null title and no parameters,
 * and that a filled one hands back what it was given.
 */
#include "analytics/analyticsviewdata.h"

#include <QTest>

class TestAnalyticsViewData : public QObject
{
    Q_OBJECT

private slots:
    void analyticsRecordDefaults();
};

void TestAnalyticsViewData::analyticsRecordDefaults()
{
    const AnalyticsViewData none;
    // A null QString compares equal to an empty one, so only this check tells them apart.
    QVERIFY(!none.title().isNull());
    QCOMPARE(none.title(), QStringLiteral(""));
    QVERIFY(none.parameters().isEmpty());

    const AnalyticsViewData named(QStringLiteral("Wifi Menu"), { { QStringLiteral("dp"), QStringLiteral("/wifi") } });
    QCOMPARE(named.title(), QStringLiteral("Wifi Menu"));
    QCOMPARE(named.parameters().value(QStringLiteral("dp")), QStringLiteral("/wifi"));
}

QTEST_GUILESS_MAIN(TestAnalyticsViewData)
#include "tst_analyticsviewdata.moc"
