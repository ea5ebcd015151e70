/*
 * Checks that the utility events record reads status, type, endDate and message from the first
 * event directly under events, and that setting the status changes that one element. Qt Test runs
 * a slot ending in _data first and then calls the slot of the same name once per row, which
 * fetches the row's columns by name. The reading rows run on the demo document and on small
 * literal ones. The writing rows compare the whole written document, so a change anywhere else
 * shows too.
 */
#include "data/mysolvaneutilityeventsdata.h"
#include "data/tqvxml.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

// The utility events record reports the first events/event of its document.

namespace {

QString demoEvents()
{
    // The build has to define MYTARSEL_SOURCE_DIR as a string literal, because it is joined with
    // the path at compile time.
    QFile file(QStringLiteral(MYTARSEL_SOURCE_DIR "/src/data/demo/utility_events.xml"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open the demo utility events");
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestUtilityEventsData : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points the standard paths at separate test locations, away from the user's own
    // files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void readers_data();
    void readers();
    void setStatus_data();
    void setStatus();
};

void TestUtilityEventsData::readers_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("fields"); // status, type, endDate, message
    QTest::newRow("demo: the first event") << demoEvents()
                                           << QStringList({ "started", "price", "2014-03-02T18:00:00-05:00",
                                                            "Peak prices until 6 PM" });
    QTest::newRow("an event missing fields")
            << "<utility_events><events><event><type>message</type></event></events></utility_events>"
            << QStringList({ "", "message", "", "" });
    QTest::newRow("no event") << "<utility_events><events/></utility_events>" << QStringList({ "", "", "", "" });
    // The event under other has a parent of the right name at the wrong depth: just
    // root/events/event counts, not a search through descendants.
    QTest::newRow("event outside events")
            << "<utility_events><event><status>started</status></event><other><events><event><status>x</status>"
               "</event></events></other></utility_events>"
            << QStringList({ "", "", "", "" });
    QTest::newRow("fields of a nested element are not the event's")
            << "<utility_events><events><event><detail><status>started</status></detail></event></events>"
               "</utility_events>"
            << QStringList({ "", "", "", "" });
    QTest::newRow("no document") << "" << QStringList({ "", "", "", "" });
    QTest::newRow("not XML") << "<a/><b/>" << QStringList({ "", "", "", "" });
}

void TestUtilityEventsData::readers()
{
    QFETCH(QString, document);
    QFETCH(QStringList, fields);
    const MySolvaneUtilityEventsData events(document);
    // A null string equals an empty one here, so an absent field and an empty one both match "".
    QCOMPARE(QStringList({ events.status(), events.type(), events.endDate(), events.message() }), fields);
}

void TestUtilityEventsData::setStatus_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("expected"); // the written document; empty: unchanged
    // The root is called e in these rows, so the setter may not depend on the root's name.
    QTest::newRow("first event only")
            << "<e><events><event><status>started</status></event><event><status>started</status></event>"
               "</events></e>"
            << "<e><events><event><status>overridden</status></event><event><status>started</status></event>"
               "</events></e>";
    QTest::newRow("status created last")
            << "<e><events><event><type>price</type></event></events></e>"
            << "<e><events><event><type>price</type><status>overridden</status></event></events></e>";
    QTest::newRow("no event") << "<e><events/></e>" << "";
    QTest::newRow("no events") << "<e><event><status>started</status></event></e>" << "";
}

void TestUtilityEventsData::setStatus()
{
    QFETCH(QString, document);
    QFETCH(QString, expected);
    MySolvaneUtilityEventsData events(document);
    // Taken before the setter runs: without an event the document must come out exactly as it was,
    // with no element created on the way.
    const QString before = TQVXml::write(events.root());
    events.setStatus(MySolvaneUtilityEventsData::UTILITY_STATUS_OVERRIDDEN);
    QCOMPARE(TQVXml::write(events.root()), expected.isEmpty() ? before : expected);
    if (!expected.isEmpty())
        QCOMPARE(events.status(), QStringLiteral("overridden"));
    else
        QCOMPARE(events.status(), QString());
}

QTEST_GUILESS_MAIN(TestUtilityEventsData)
#include "tst_mysolvaneutilityeventsdata.moc"
