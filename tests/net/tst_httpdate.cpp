/*
 * Runs the date parser over a table of header values and compares each result with an expected UTC
 * time or with an invalid QDateTime. Qt Test fills the table through parse_data() and then calls
 * parse() once per row. The readable rows name one instant in different spellings, except the row
 * without seconds.
 */
#include "net/httpdate.h"

#include <QTest>

class TestHttpDate : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QDateTime>("expected");
        // In the zone rows the offset is subtracted: 16:51:33 +0200 gives 14:51:33 UTC, and
        // 10:51:33 EDT, four hours behind, gives the same.
        const QDateTime t(QDate(2014, 8, 4), QTime(14, 51, 33), Qt::UTC);
        QTest::newRow("GMT") << "Mon, 04 Aug 2014 14:51:33 GMT" << t;
        QTest::newRow("numeric zone") << "Mon, 04 Aug 2014 16:51:33 +0200" << t;
        QTest::newRow("negative zone") << "Mon, 04 Aug 2014 09:51:33 -0500" << t;
        QTest::newRow("EDT") << "Mon, 04 Aug 2014 10:51:33 EDT" << t;
        QTest::newRow("no day name") << "4 Aug 2014 14:51:33 UT" << t;
        QTest::newRow("two-digit year") << "Mon, 04 Aug 14 14:51:33 GMT" << t;
        // Missing seconds count as zero, so the result is 14:51:00.
        QTest::newRow("no seconds") << "Mon, 04 Aug 2014 14:51 GMT" << t.addSecs(-33);
        QTest::newRow("two headers: the second wins, even if earlier")
                << "Tue, 05 Aug 2014 00:00:00 GMT, Mon, 04 Aug 2014 14:51:33 GMT" << t;
        QTest::newRow("two headers: an unreadable second one leaves no time")
                << "Mon, 04 Aug 2014 14:51:33 GMT, yesterday" << QDateTime();
        QTest::newRow("two headers: the second's bad month leaves no time")
                << "Mon, 04 Aug 2014 14:51:33 GMT, Mon, 04 Foo 2014 14:51:33 GMT" << QDateTime();
        QTest::newRow("garbage") << "yesterday" << QDateTime();
        QTest::newRow("bad month") << "Mon, 04 Foo 2014 14:51:33 GMT" << QDateTime();
        QTest::newRow("bad day") << "Mon, 32 Aug 2014 14:51:33 GMT" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
        // Zone offsets reach at most 23 hours 59 minutes either way.
        QTest::newRow("zone +2359") << "Tue, 05 Aug 2014 14:50:33 +2359" << t;
        QTest::newRow("zone -2359") << "Sun, 03 Aug 2014 14:52:33 -2359" << t;
        // Taken literally, 5 Aug 14:51:33 minus 24 hours is exactly t, so the row fails unless the
        // zone itself is refused.
        QTest::newRow("zone +2400") << "Tue, 05 Aug 2014 14:51:33 +2400" << QDateTime();
        QTest::newRow("zone -2400") << "Sun, 03 Aug 2014 14:51:33 -2400" << QDateTime();
        QTest::newRow("zone minutes past 59") << "Mon, 04 Aug 2014 15:51:33 +0060" << QDateTime();
        QTest::newRow("zone +9999") << "Mon, 04 Aug 2014 14:51:33 +9999" << QDateTime();
        // Nothing but blanks, or the end of an earlier date, stands before a date.
        QTest::newRow("leading blanks") << "  Mon, 04 Aug 2014 14:51:33 GMT" << t;
        QTest::newRow("word before the day name") << "on Mon, 04 Aug 2014 14:51:33 GMT" << QDateTime();
        QTest::newRow("letter glued to the day name") << "XMon, 04 Aug 2014 14:51:33 GMT" << QDateTime();
        // A search that started inside the number would find "04 Aug" and return t.
        QTest::newRow("digit before the day of month") << "Mon, 104 Aug 2014 14:51:33 GMT" << QDateTime();
        QTest::newRow("two headers: text before the second's day name")
                << "Tue, 05 Aug 2014 00:00:00 GMT, on Mon, 04 Aug 2014 14:51:33 GMT" << QDateTime();
    }

    void parse()
    {
        QFETCH(QString, value);
        QFETCH(QDateTime, expected);
        const QDateTime parsed = HttpDate::parse(value);
        // Validity comes first, so a value wrongly accepted or refused is reported as such; an
        // invalid expectation needs no further comparison.
        QCOMPARE(parsed.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(parsed, expected);
    }
};

QTEST_GUILESS_MAIN(TestHttpDate)
#include "tst_httpdate.moc"
