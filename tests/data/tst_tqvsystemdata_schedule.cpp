/*
 * Drives a system record through its weekly-schedule getters and setters and compares the XML it
 * then holds with expected text. Documents are built from strings around one zone, holding a full
 * week or a single period, or come from the demo system. A record is constructed from one, changed
 * through a setter, then checked through the getter, the raw DOM or the whole serialised document.
 * The tests share no record, so none depends on another having run. The table rows carry the rules
 * as numbers: a different time gap, rounding or set-point gap shows up as a failing row.
 */
#include "data/tqvsystemdata.h"
#include "records/systemfixture.h"

#include <QStandardPaths>
#include <QTest>

#include <limits>

// The system record's weekly programs: period start times kept in order
// across the week, period set points, and the schedule copies.

using namespace SystemFixture;

namespace {

// Ordered comparisons with NaN are false, so a clamp made of < and > alone would let it through.
// The row that uses it expects both set points to stay as they were.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

using Times = QMap<QString, QString>;

// Zone 1 with a full week: periods start at 06:00, 08:00, 18:00 and 22:00,
// except where `times` ("day/period" -> text, "(absent)" for no element) says otherwise.
QString weekDoc(const Times &times, const QString &dealerConfig = dealer())
{
    // Indexed by period - 1, so the list must keep four entries in period order.
    static const QStringList defaults = { "06:00", "08:00", "18:00", "22:00" };
    QString days;
    for (int day = 1; day <= 7; ++day) {
        days += QStringLiteral("<day id=\"%1\">").arg(day);
        for (int period = 1; period <= 4; ++period) {
            // A key such as "3/2" means Tuesday's period 2, since day ids count from Sunday as 1.
            // Periods without a key take the default.
            const QString time = times.value(QStringLiteral("%1/%2").arg(day).arg(period), defaults.at(period - 1));
            days += QStringLiteral("<period id=\"%1\">").arg(period);
            // An empty text still writes a time element, while "(absent)" writes none, so both
            // kinds of gap can be tested.
            if (time != QLatin1String("(absent)"))
                days += QStringLiteral("<time>%1</time>").arg(time);
            // The heat value encodes the period and the cool value the day: day 2, period 3 gets
            // 63 and 72. That lets a copy test tell which day a period came from.
            days += QStringLiteral("<htsp>%1</htsp><clsp>%2</clsp></period>").arg(60 + period).arg(70 + day);
        }
        days += QStringLiteral("</day>");
    }
    return systemDoc(QStringLiteral("<zones><zone id=\"1\"><program>%1</program></zone></zones>").arg(days),
                  dealerConfig);
}

// Holds nothing but Tuesday's period 2, so any other day or period asked of it is a missing one.
// The caller decides which set-point elements exist.
QString periodDoc(const QString &periodChildren, const QString &dealerConfig = dealer())
{
    return systemDoc(QStringLiteral("<zones><zone id=\"1\"><program><day id=\"3\"><period id=\"2\">%1</period>"
                                 "</day></program></zone></zones>")
                          .arg(periodChildren),
                  dealerConfig);
}

// The path of a period of zone 1, or of its child `leaf`.
QString periodPath(const QString &day, const QString &period, const QString &leaf = QString())
{
    // A step such as zone#1 selects the zone element whose id is 1; a step without # is a plain
    // element name.
    const QString path = QStringLiteral("config/zones/zone#1/program/day#%1/period#%2").arg(day, period);
    return leaf.isEmpty() ? path : path + QLatin1Char('/') + leaf;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot
// named without that suffix, which then runs once per row, so the two names must stay in step.
class TestSystemDataSchedule : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the tests and points QStandardPaths at separate test locations, so code asking
    // for a standard path does not get the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void periodTime_data();
    void periodTime();
    void periodTimeWritesNothingWithoutPeriod();
    void periodSetPointText_data();
    void periodSetPointText();
    void periodSetPointRule_data();
    void periodSetPointRule();
    void demoGaps();
    void scheduleDayPeriod();
    void copyZoneScheduleDay();
    void copyZoneSchedule();
};

// A requested time is held at least 15 minutes away from the periods just before and after it.
// With neighbours at 06:00 and 18:00 the allowed range is 06:15 to 17:45, both ends included.
void TestSystemDataSchedule::periodTime_data()
{
    QTest::addColumn<Times>("times");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("expected");

    // Tuesday: period 1 at 06:00, period 3 at 18:00.
    QTest::newRow("below the lower bound") << Times() << "3" << "2" << "05:45" << "06:15";
    QTest::newRow("above the upper bound") << Times() << "3" << "2" << "18:00" << "17:45";
    QTest::newRow("on the lower bound") << Times() << "3" << "2" << "06:15" << "06:15";
    QTest::newRow("on the upper bound") << Times() << "3" << "2" << "17:45" << "17:45";
    QTest::newRow("within") << Times() << "3" << "2" << "12:00" << "12:00";

    // Across days, Saturday and Sunday being neighbours.
    QTest::newRow("sunday after saturday's late sleep")
            << Times({ { "7/4", "23:50" } }) << "1" << "1" << "00:00" << "00:05";
    // From Saturday, Sunday's 00:00 counts as 24:00. Less 15 minutes that is 23:45, so the request
    // lies exactly on the bound.
    QTest::newRow("saturday up to sunday's midnight wake")
            << Times({ { "1/1", "00:00" } }) << "7" << "4" << "23:45" << "23:45";
    // Sunday's 00:10 is 24:10 seen from Saturday, and 15 minutes less gives 23:55.
    QTest::newRow("saturday capped by sunday's wake")
            << Times({ { "1/1", "00:10" } }) << "7" << "4" << "23:59" << "23:55";
    // Monday's 06:00 is 30:00 on Sunday's clock, so the bound is 29:45 and does not cut 23:00.
    // Comparing bare clock times would wrongly pull the request back to 05:45.
    QTest::newRow("sunday sleep bounded by monday's wake, a day later")
            << Times() << "1" << "4" << "23:00" << "23:00";
    // The lower bound is 23:15 on the previous day, so 00:30 is late enough although its clock
    // time is smaller.
    QTest::newRow("monday wake after sunday sleep") << Times({ { "1/4", "23:00" } }) << "2" << "1" << "00:30"
                                                    << "00:30";

    // A neighbour without a readable time gives no bound on its side.
    QTest::newRow("empty neighbour") << Times({ { "3/1", "" } }) << "3" << "2" << "05:00" << "05:00";
    // The search does not go on to the next period: period 4 at 22:00 sets no bound, and 23:00 is
    // accepted.
    QTest::newRow("absent neighbour") << Times({ { "3/3", "(absent)" } }) << "3" << "2" << "23:00" << "23:00";
    QTest::newRow("unreadable neighbour") << Times({ { "3/1", "soon" } }) << "3" << "2" << "05:00" << "05:00";
    // 06:75 is taken as 07:15, and 15 minutes more gives 07:30. A stored neighbour is thus read
    // more leniently than a request, where minute 60 is refused.
    QTest::newRow("neighbour minutes carry") << Times({ { "3/1", "06:75" } }) << "3" << "2" << "07:00" << "07:30";

    // Only a 24-hour "HH:MM" text is written; anything else leaves the time.
    QTest::newRow("one-digit hour") << Times() << "3" << "2" << "9:00" << "08:00";
    QTest::newRow("hour 24") << Times() << "3" << "2" << "24:00" << "08:00";
    QTest::newRow("minute 60") << Times() << "3" << "2" << "12:60" << "08:00";
    QTest::newRow("seconds") << Times() << "3" << "2" << "12:00:00" << "08:00";
    QTest::newRow("word") << Times() << "3" << "2" << "noon" << "08:00";
    // An empty request does not clear the stored time.
    QTest::newRow("empty") << Times() << "3" << "2" << "" << "08:00";

    // A missing time under an existing period is created.
    QTest::newRow("period without time") << Times({ { "3/2", "(absent)" } }) << "3" << "2" << "12:00" << "12:00";
}

void TestSystemDataSchedule::periodTime()
{
    QFETCH(Times, times);
    QFETCH(QString, day);
    QFETCH(QString, period);
    QFETCH(QString, requested);
    QFETCH(QString, expected);
    TQVSystemData record(weekDoc(times));
    // Must be taken before the setter runs, as the expected document is rebuilt from it.
    const QString before = written(record);
    record.setZoneDayActivityTime(1, day, period, requested);
    QCOMPARE(record.getZoneDayActivityTime(1, day, period), expected);
    QCOMPARE(textAt(record, periodPath(day, period, "time")), expected);
    // Neighbours are never moved: only this period's time differs.
    TQVSystemData check(before);
    // Makes the same edit by hand on a second record built from the old text, so that comparing
    // whole documents also exposes changes to other periods.
    QDomElement time = find(check.xml(), periodPath(day, period, "time"));
    // For the row whose period has no time, the new element goes last, after the set points. The
    // final comparison therefore fixes its position too.
    if (time.isNull())
        time = find(check.xml(), periodPath(day, period)).appendChild(
                check.document().createElement("time")).toElement();
    // Clears the old text first; otherwise the expected time would be appended to it, as in
    // 08:0012:00.
    while (!time.firstChild().isNull())
        time.removeChild(time.firstChild());
    time.appendChild(check.document().createTextNode(expected));
    QCOMPARE(written(record), written(check));
}

// Addresses a missing zone, day and period in turn, then ids that are not numbers. The setter must
// not create the elements on the way, unlike a missing time inside an existing period.
void TestSystemDataSchedule::periodTimeWritesNothingWithoutPeriod()
{
    TQVSystemData record(weekDoc({}));
    const QString before = written(record);
    record.setZoneDayActivityTime(2, "3", "2", "12:00");
    record.setZoneDayActivityTime(1, "8", "1", "12:00");
    record.setZoneDayActivityTime(1, "3", "5", "12:00");
    record.setZoneDayActivityTime(1, "x", "y", "12:00");
    QCOMPARE(written(record), before);
    QCOMPARE(record.getZoneDayActivityTime(1, "3", "5"), QString());
}

void TestSystemDataSchedule::periodSetPointText_data()
{
    QTest::addColumn<QString>("children");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("heat");
    QTest::addColumn<QString>("cool");
    // An empty set point is read as 0 degrees Fahrenheit, which is -17.8 in Celsius and becomes
    // -18.0 at the nearest half degree.
    QTest::newRow("empty cool reads 0") << "<htsp>68</htsp><clsp/>" << "f" << "68" << "0";
    QTest::newRow("empty cool in c") << "<htsp>68</htsp><clsp/>" << "c" << "20.0" << "-18.0";
    QTest::newRow("absent elements") << "" << "f" << "0" << "0";
    // Halves go towards the warmer side, also below zero: -2.5 becomes -2, not -3.
    QTest::newRow("half up") << "<htsp>71.5</htsp><clsp>-2.5</clsp>" << "f" << "72" << "-2";
    QTest::newRow("not a number") << "<htsp>warm</htsp><clsp>cool</clsp>" << "c" << "warm" << "cool";
    // Celsius is shown in half degrees: 69.8125 converts to 21.01 and reads 21.0, 72.125 converts
    // to 22.29 and reads 22.5.
    QTest::newRow("celsius") << "<htsp>69.8125</htsp><clsp>72.125</clsp>" << "c" << "21.0" << "22.5";
    QTest::newRow("empty units read c") << "<htsp>69.8125</htsp><clsp>72.125</clsp>" << "" << "21.0" << "22.5";
}

void TestSystemDataSchedule::periodSetPointText()
{
    QFETCH(QString, children);
    QFETCH(QString, units);
    QFETCH(QString, heat);
    QFETCH(QString, cool);
    TQVSystemData record(periodDoc(children));
    QCOMPARE(record.getZoneDayActivityHeatSetPoint(1, "3", "2", units), heat);
    QCOMPARE(record.getZoneDayActivityCoolSetPoint(1, "3", "2", units), cool);
    // A period the document lacks reads as an empty one.
    QCOMPARE(record.getZoneDayActivityHeatSetPoint(1, "3", "4", "f"), QStringLiteral("0"));
    QCOMPARE(record.getZoneDayActivityCoolSetPoint(1, "4", "2", "c"), QStringLiteral("-18.0"));
}

// The hold's set-point rule on a period, where an empty other set point counts 0.
void TestSystemDataSchedule::periodSetPointRule_data()
{
    // With the default dealer settings cool must stay 3 degrees above heat. The set point being
    // written wins and the other one is moved when the gap would be too small.
    QTest::addColumn<QString>("dealerConfig");
    QTest::addColumn<QString>("children");
    QTest::addColumn<bool>("heat");
    QTest::addColumn<double>("temp");
    QTest::addColumn<QString>("newHtsp");
    QTest::addColumn<QString>("newClsp");
    const QString f = dealer();
    QTest::newRow("heat over an empty cool") << f << "<htsp>68</htsp><clsp/>" << true << 70.0 << "70" << "73";
    QTest::newRow("heat over an absent cool") << f << "<htsp>68</htsp>" << true << 70.0 << "70" << "73";
    // Heat 88 would need cool at 91, above the limit of 90. Cool stops at 90 and heat falls back
    // to 87 to keep the gap.
    QTest::newRow("heat over an empty cool, capped") << f << "<htsp>68</htsp><clsp/>" << true << 88.0 << "87"
                                                     << "90";
    // Heat counts as 0, far below 74, so it needs no move and its element stays empty instead of
    // getting a number.
    QTest::newRow("cool over an empty heat") << f << "<htsp/><clsp>76</clsp>" << false << 74.0 << "" << "74";
    QTest::newRow("heat pushes cool") << f << "<htsp>68</htsp><clsp>74</clsp>" << true << 73.0 << "73" << "76";
    // Rounding comes before the gap: 71.5 becomes 72, and cool follows to 75, not 74.5.
    QTest::newRow("heat rounded half up") << f << "<htsp>68</htsp><clsp>74</clsp>" << true << 71.5 << "72" << "75";
    QTest::newRow("cool below minclsp") << f << "<htsp>68</htsp><clsp>74</clsp>" << false << 55.0 << "68" << "60";
    QTest::newRow("heat above maxhtsp") << dealer("3", "85") << "<htsp>68</htsp><clsp>74</clsp>" << true << 86.0
                                        << "85" << "74";
    // Text that is no number cannot be compared, so the cool value is neither moved nor replaced.
    QTest::newRow("non-number cool") << f << "<htsp>68</htsp><clsp>warm</clsp>" << true << 86.0 << "86" << "warm";
    QTest::newRow("NaN") << f << "<htsp>68</htsp><clsp>74</clsp>" << false << NaN << "68" << "74";
    QTest::newRow("celsius to the top") << dealer("2", "90", "60", "c") << "<htsp>69.8125</htsp><clsp>71.625</clsp>"
                                        << true << 89.625 << "87.6875" << "90";
}

void TestSystemDataSchedule::periodSetPointRule()
{
    QFETCH(QString, dealerConfig);
    QFETCH(QString, children);
    QFETCH(bool, heat);
    QFETCH(double, temp);
    QFETCH(QString, newHtsp);
    QFETCH(QString, newClsp);
    TQVSystemData record(periodDoc(children, dealerConfig));
    if (heat)
        record.setZoneDayActivityHeatSetPoint(1, "3", "2", temp);
    else
        record.setZoneDayActivityCoolSetPoint(1, "3", "2", temp);
    // Reads the stored text directly, because the getters would show an empty element as 0.
    QCOMPARE(textAt(record, periodPath("3", "2", "htsp")), newHtsp);
    QCOMPARE(textAt(record, periodPath("3", "2", "clsp")), newClsp);
}

// The demo document's second zone has gaps in its week.
void TestSystemDataSchedule::demoGaps()
{
    TQVSystemData record(demoSystem());
    QCOMPARE(record.getZoneDayActivityTime(1, "2", "2"), QStringLiteral("08:00"));
    QCOMPARE(record.getZoneDayActivityTime(2, "2", "2"), QString());
    QCOMPARE(record.getZoneDayActivityHeatSetPoint(2, "4", "3"), QStringLiteral("warm"));
    QCOMPARE(record.getZoneDayActivityCoolSetPoint(2, "3", "1"), QStringLiteral("0"));
    QCOMPARE(record.getZoneDayActivityHeatSetPoint(1, "7", "1"), QStringLiteral("74"));

    // Monday's period 1 has no bound above, its period 2 having no time.
    record.setZoneDayActivityTime(2, "2", "1", "20:00");
    QCOMPARE(record.getZoneDayActivityTime(2, "2", "1"), QStringLiteral("20:00"));
    // The cool value read as 0 above, so heat 70 pushes it to 73.
    record.setZoneDayActivityHeatSetPoint(2, "3", "1", 70);
    QCOMPARE(record.getZoneDayActivityCoolSetPoint(2, "3", "1"), QStringLiteral("73"));
}

void TestSystemDataSchedule::scheduleDayPeriod()
{
    TQVSystemData record(weekDoc({}));
    const QDomElement period = record.getZoneScheduleDayPeriod(1, "3", 2);
    QCOMPARE(period.attribute("id"), QStringLiteral("2"));
    QCOMPARE(period.firstChildElement("time").text(), QStringLiteral("08:00"));
    // The returned element still sits inside its day, so callers can walk up from it.
    QCOMPARE(period.parentNode().toElement().attribute("id"), QStringLiteral("3"));
    QVERIFY(record.getZoneScheduleDayPeriod(1, "3", 5).isNull());
    QVERIFY(record.getZoneScheduleDayPeriod(1, "8", 1).isNull());
    QVERIFY(record.getZoneScheduleDayPeriod(2, "3", 1).isNull());
}

void TestSystemDataSchedule::copyZoneScheduleDay()
{
    TQVSystemData record(weekDoc({ { "2/1", "05:30" } }));
    // The source day comes before the target: Monday is copied onto Sunday.
    record.copyZoneScheduleDay(1, "2", "1");
    QStringList dayIds;
    for (QDomElement day = find(record.xml(), "config/zones/zone#1/program").firstChildElement(); !day.isNull();
         day = day.nextSiblingElement())
        dayIds.append(day.attribute("id"));
    // The copy takes the target's place and id. Keeping the source id would leave two days
    // numbered 2 and none numbered 1.
    QCOMPARE(dayIds, QStringList({ "1", "2", "3", "4", "5", "6", "7" }));
    QCOMPARE(record.getZoneDayActivityTime(1, "1", "1"), QStringLiteral("05:30"));
    QCOMPARE(record.getZoneDayActivityCoolSetPoint(1, "1", "3"), QStringLiteral("72")); // Monday's
    // A deep copy: editing Sunday leaves Monday alone.
    record.setZoneDayActivityTime(1, "1", "1", "05:00");
    QCOMPARE(record.getZoneDayActivityTime(1, "2", "1"), QStringLiteral("05:30"));

    const QString before = written(record);
    // A missing target day, source day or zone leaves the document as it was, with no half-made
    // day behind.
    record.copyZoneScheduleDay(1, "2", "9");
    record.copyZoneScheduleDay(1, "9", "2");
    record.copyZoneScheduleDay(3, "2", "1");
    QCOMPARE(written(record), before);
}

void TestSystemDataSchedule::copyZoneSchedule()
{
    TQVSystemData record(demoSystem());
    record.copyZoneSchedule(1, 2);
    // Serialising both programs compares every day, period and value at once.
    QCOMPARE(TQVXml::write(find(record.xml(), "config/zones/zone#2/program")),
             TQVXml::write(find(record.xml(), "config/zones/zone#1/program")));
    QCOMPARE(record.getZoneName(2), QStringLiteral("Bedrooms"));
    QCOMPARE(record.getZoneActivityHeatSetPoint(2, "wake"), 67.0); // activities stay
    // Edits the copy and then reads the source, which would change too if both zones shared nodes.
    record.setZoneDayActivityTime(2, "3", "2", "12:00");
    QCOMPARE(record.getZoneDayActivityTime(1, "3", "2"), QStringLiteral("08:00"));

    const QString before = written(record);
    // Zone 3 is tried as target and then as source; in the second case zone 1 must not lose its
    // program.
    record.copyZoneSchedule(1, 3);
    record.copyZoneSchedule(3, 1);
    QCOMPARE(written(record), before);
}

// Supplies main() with a QCoreApplication and no GUI. The moc include has to follow because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSystemDataSchedule)
#include "tst_tqvsystemdata_schedule.moc"
