/*
 * Drives the schedule views from C++ without laying out a page: the tests call the click handlers
 * and read labels, rows and the navigator's stack. They build up from the day groups and the
 * reading of screen data to the menu, the status screen and the hand-over to the editor. The clock
 * and the model are shared by the tests, so init() sets both back and loads the default schedule;
 * a test that needs other data loads again before showStatus() builds the screen. A schedule row
 * is compared as one text, start|end|heat|cool.
 */
#include "schedulefixture.h"
#include "screenlayout.h"

#include "views/schedule/scheduledaygroups.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(MyTarselPlugin)

using namespace views;
using namespace ScheduleFixture;

// The day groups both schedule screens read, the schedule menu, and the
// schedule status screen: what it shows for each day group and zone, and
// its stepping between groups and zones.
class TestScheduleViews : public QObject
{
    Q_OBJECT

    QDateTime m_now;
    std::unique_ptr<ScreenNavigator> m_navigator;

    // Gives null when the screen on top is of another type, so a result that is not null also
    // proves which screen is showing.
    template<typename T>
    T *active() const { return qobject_cast<T *>(m_navigator->activeView()); }

    // The status screen pushed over the schedule menu with the given data.
    TQVScheduleStatusView *showStatus(const QVariantMap &fields)
    {
        m_navigator = navigator();
        m_navigator->pushView(QStringLiteral("TQVScheduleView"));
        m_navigator->pushView(TQVScheduleView::STATUS_VIEW, ScreenData::create(fields));
        m_navigator->flush();
        return active<TQVScheduleStatusView>();
    }

private slots:
    void initTestCase()
    {
        ScreenTest::initTestCase();
        // The clock reads m_now at the time of the call, so a test moves to another day by
        // assigning to m_now, with no need to set the clock again.
        Model::setClock([this] { return m_now; });
    }

    void init()
    {
        m_now = QDateTime(QDate(2024, 3, 6), QTime(12, 0)); // a Wednesday
        ScreenTest::resetModelState();
        load();
    }

    void cleanup() { m_navigator.reset(); }

    // The clock function holds a pointer to this test object, so it is taken out of the model
    // before the object goes.
    void cleanupTestCase() { Model::setClock(nullptr); }

    // --- The day groups --------------------------------------------------

    void dayGroups_data()
    {
        // Schedule days are numbered "1" for Sunday to "7" for Saturday, one more than the day
        // index of eachDay, while indexes 7 and 8 stand for weekdays and weekend. endDays are the
        // days on which the group's sleep periods end: each day moved on by one, Saturday to
        // Sunday, in ascending order. Thus the weekend's 1 and 7 become 2 and 1, written 1, 2.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("dayIndex");
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<QStringList>("endDays");
        QTest::addColumn<QString>("stepperDay");
        QTest::addColumn<QString>("editLabel");
        QTest::addColumn<QString>("dayLabel");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("previous");

        const QStringList week{ "1", "2", "3", "4", "5", "6", "7" };
        // Moved on by one, the seven days are the same seven days. There is no other group to step
        // to, so both neighbours are the index itself.
        QTest::newRow("all days") << "allDays" << 0 << week << week << "1" << "ALL DAYS" << "" << 0 << 0;
        QTest::newRow("weekdays") << "weekdays" << 7 << QStringList{ "2", "3", "4", "5", "6" }
                                  << QStringList{ "3", "4", "5", "6", "7" } << "2" << "WEEKDAY" << "WEEKDAY" << 8 << 8;
        QTest::newRow("weekend") << "weekdays" << 8 << QStringList{ "1", "7" } << QStringList{ "1", "2" } << "1"
                                 << "WEEKEND" << "WEEKEND" << 7 << 7;
        QTest::newRow("Sunday") << "eachDay" << 0 << QStringList{ "1" } << QStringList{ "2" } << "1" << "SUNDAY"
                                << "SUNDAY" << 1 << 6;
        QTest::newRow("Wednesday") << "eachDay" << 3 << QStringList{ "4" } << QStringList{ "5" } << "4"
                                   << "WEDNESDAY" << "WEDNESDAY" << 4 << 2;
        QTest::newRow("Saturday") << "eachDay" << 6 << QStringList{ "7" } << QStringList{ "1" } << "7" << "SATURDAY"
                                  << "SATURDAY" << 0 << 5;
    }

    void dayGroups()
    {
        QFETCH(QString, mode);
        QFETCH(int, dayIndex);
        const ScheduleDayGroup &group = ScheduleDayGroups::group(mode, dayIndex);
        QCOMPARE(group.mode, mode);
        QCOMPARE(group.dayIndex, dayIndex);
        QTEST(group.days, "days");
        QTEST(group.endDays, "endDays");
        QTEST(group.stepperDay, "stepperDay");
        QTEST(group.editLabel, "editLabel");
        QTEST(group.dayLabel, "dayLabel");
        QTEST(ScheduleDayGroups::nextDayIndex(mode, dayIndex), "next");
        QTEST(ScheduleDayGroups::previousDayIndex(mode, dayIndex), "previous");
    }

    void readSelection_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("zoneIndex");
        QTest::addColumn<int>("dayIndex");

        // The zone of 2 in the rows without a usable zone comes from Model::setZoneIndex(2) in
        // readSelection(), not from the fields.
        QTest::newRow("nothing") << QVariantMap() << "allDays" << 2 << 0;
        QTest::newRow("weekdays") << QVariantMap{ { "mode", "weekdays" } } << "weekdays" << 2 << 7;
        QTest::newRow("each day") << QVariantMap{ { "mode", "eachDay" } } << "eachDay" << 2 << 0;
        QTest::newRow("all days ignore the day")
                << QVariantMap{ { "mode", "allDays" }, { "dayIndex", 8 } } << "allDays" << 2 << 0;
        QTest::newRow("zone as text") << QVariantMap{ { "mode", "eachDay" }, { "dayIndex", 5 }, { "zoneIndex", "3" } }
                                      << "eachDay" << 3 << 5;
        // An unknown mode takes the day down with it: 3 would be a good index for eachDay, but the
        // result is all days with index 0.
        QTest::newRow("unknown mode") << QVariantMap{ { "mode", "monthly" }, { "dayIndex", 3 } } << "allDays" << 2 << 0;
        // An index counts only within its own mode. Here 8, the weekend, falls back to Sunday's 0,
        // and in the next row 3 falls back to 7, the weekdays.
        QTest::newRow("day of another mode")
                << QVariantMap{ { "mode", "eachDay" }, { "dayIndex", 8 } } << "eachDay" << 2 << 0;
        QTest::newRow("weekday index out of range")
                << QVariantMap{ { "mode", "weekdays" }, { "dayIndex", 3 } } << "weekdays" << 2 << 7;
        QTest::newRow("zone not a number") << QVariantMap{ { "zoneIndex", "den" } } << "allDays" << 2 << 0;
    }

    void readSelection()
    {
        QFETCH(QVariantMap, fields);
        // The model holds zone 1 after init(), so 2 tells a fallback on the model's zone from a
        // fixed default of 1.
        Model::setZoneIndex(2);
        const ScheduleSelection selection = ScheduleSelection::read(ScreenData::create(fields));
        QTEST(selection.mode, "mode");
        QTEST(selection.zoneIndex, "zoneIndex");
        QTEST(selection.dayIndex, "dayIndex");
    }

    // --- The schedule menu -------------------------------------------------

    void menu_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QVariantMap>("fields");

        const QDate wednesday(2024, 3, 6);
        QTest::newRow("all days") << "allDaysButton" << wednesday << QVariantMap{ { "mode", "allDays" } };
        QTest::newRow("weekdays") << "weekdaysButton" << wednesday << QVariantMap{ { "mode", "weekdays" } };
        QTest::newRow("each day, Wednesday")
                << "eachDayButton" << wednesday << QVariantMap{ { "mode", "eachDay" }, { "dayIndex", 3 } };
        // QDate numbers Sunday 7, while the index is 0. Passed on unchanged, 7 would be the index
        // of the weekdays.
        QTest::newRow("each day, Sunday")
                << "eachDayButton" << QDate(2024, 3, 10) << QVariantMap{ { "mode", "eachDay" }, { "dayIndex", 0 } };
        QTest::newRow("each day, Saturday")
                << "eachDayButton" << QDate(2024, 3, 9) << QVariantMap{ { "mode", "eachDay" }, { "dayIndex", 6 } };
    }

    void menu()
    {
        QFETCH(QString, tile);
        QFETCH(QDate, today);
        // The date is set before the menu is built, so it holds whether the day is read on opening
        // or on the click. At 23:30 a day worked out in a time zone further east would already be
        // the next one.
        m_now = QDateTime(today, QTime(23, 30));
        m_navigator = navigator();
        m_navigator->pushView(QStringLiteral("TQVScheduleView"));
        m_navigator->flush();
        auto *menu = active<TQVScheduleView>();
        QVERIFY(menu);
        menu->tileClicked(menu->tiles()->indexOf(tile));
        m_navigator->flush();
        QCOMPARE(m_navigator->topKind(), TQVScheduleView::STATUS_VIEW);
        QTEST(m_navigator->topData()->fields(), "fields");
    }

    void menuTiles()
    {
        TQVScheduleView menu;
        menu.creationCompleteHandler();
        QCOMPARE(menu.titleText(), "Schedule");
        QCOMPARE(menu.getAnalyticsData().title(), "Schedule Menu");
        const TileModel *tiles = menu.tiles();
        QCOMPARE(tiles->rowCount(), 3);
        QStringList shown;
        for (int row = 0; row < tiles->rowCount(); ++row) {
            const QModelIndex index = tiles->index(row);
            shown.append(tiles->data(index, TileModel::NameRole).toString() + '='
                         + tiles->data(index, TileModel::LabelRole).toString());
            QVERIFY(!tiles->data(index, TileModel::IconRole).toString().isEmpty());
        }
        QCOMPARE(shown, QStringList({ "allDaysButton=All Days", "weekdaysButton=Weekday / Weekend",
                                      "eachDayButton=Day by Day" }));
        // An unknown tile pushes nothing.
        m_navigator = navigator();
        m_navigator->pushView(QStringLiteral("TQVScheduleView"));
        m_navigator->flush();
        // tileClicked() has to put up with whatever indexOf() gives for a name that is not in the
        // model, and leave the stack as it was.
        active<TQVScheduleView>()->tileClicked(active<TQVScheduleView>()->tiles()->indexOf(QStringLiteral("zonesButton")));
        m_navigator->flush();
        QCOMPARE(m_navigator->topKind(), "TQVScheduleView");
    }

    // --- What the status screen shows --------------------------------------

    void status_data()
    {
        // An edit is zone/day/period/field=value, so 1/7/1/time=06:00 sets the wake of zone 1 on
        // Saturday. The expected map holds just the properties that matter to the row; an empty
        // one leaves the check to the rows. A cell is dashed out when the days of the group
        // disagree on it or a value is missing.
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<QStringList>("rows");

        // A row's end is the next row's start. The last end is the wake of the following days,
        // Tuesday to Saturday for the weekdays: 6:00AM four times and 8:00AM on Saturday, so it is
        // dashed out.
        const QStringList weekdays{ "6:00AM|8:00AM|68°|76°", "8:00AM|6:00PM|62°|85°", "6:00PM|10:00PM|68°|76°",
                                    // Saturday wakes later than the weekdays: the weekday sleep has no common end.
                                    "10:00PM|--:--|64°|80°" };
        QTest::newRow("weekdays")
                << QVariantMap() << QStringList() << QVariantMap{ { "mode", "weekdays" } }
                << QVariantMap{ { "titleText", "Weekday / Weekend Schedule" }, { "doneButtonLabel", "EDIT" },
                                { "dayIndex", 7 }, { "dayLabel", "WEEKDAY" }, { "navButton1Label", "WEEKEND" },
                                { "navButton1Visible", true }, { "navButton2Visible", false },
                                { "zoneControlsVisible", false }, { "heatVisible", true }, { "coolVisible", true } }
                << weekdays;
        QTest::newRow("weekdays, Saturday wakes with them")
                << QVariantMap() << QStringList{ "1/7/1/time=06:00" } << QVariantMap{ { "mode", "weekdays" } }
                << QVariantMap() << (QStringList(weekdays.mid(0, 3)) << "10:00PM|6:00AM|64°|80°");
        // One changed start shows up twice, as the end of Wake and as the start of Day, because
        // both cells come from the same five values, 8:30 on Monday and 8:00 on the others.
        QTest::newRow("weekdays, Monday's day period starts later")
                << QVariantMap() << QStringList{ "1/2/2/time=08:30" } << QVariantMap{ { "mode", "weekdays" } }
                << QVariantMap()
                << QStringList{ "6:00AM|--:--|68°|76°", "--:--|6:00PM|62°|85°", weekdays.at(2), weekdays.at(3) };
        // Wednesday's evening heat is 70 against 68 on the other days. The cells are merged one by
        // one, so the cool set point beside it still shows.
        QTest::newRow("weekdays, one heat set point differs")
                << QVariantMap() << QStringList{ "1/4/3/htsp=70" } << QVariantMap{ { "mode", "weekdays" } }
                << QVariantMap()
                << QStringList{ weekdays.at(0), weekdays.at(1), "6:00PM|10:00PM|--|76°", weekdays.at(3) };
        QTest::newRow("weekend")
                << QVariantMap() << QStringList() << QVariantMap{ { "mode", "weekdays" }, { "dayIndex", 8 } }
                << QVariantMap{ { "dayLabel", "WEEKEND" }, { "navButton1Label", "WEEKDAY" } }
                // Sunday's and Monday's wake differ.
                << QStringList{ "8:00AM|10:00AM|70°|75°", "10:00AM|5:00PM|66°|80°", "5:00PM|11:00PM|70°|75°",
                                "11:00PM|--:--|65°|78°" };
        // Zone 2 has the same program on all seven days, so even the sleep has a common end,
        // 7:00AM.
        QTest::newRow("all days, one program")
                << QVariantMap() << QStringList() << QVariantMap{ { "mode", "allDays" }, { "zoneIndex", 2 } }
                << QVariantMap{ { "titleText", "All Days Schedule" }, { "dayLabel", "" }, { "zoneIndex", 2 },
                                { "navButton1Visible", false }, { "navButton2Visible", false } }
                << QStringList{ "7:00AM|9:00AM|66°|78°", "9:00AM|7:00PM|60°|85°", "7:00PM|11:30PM|66°|78°",
                                "11:30PM|7:00AM|62°|80°" };
        // Weekdays and weekend differ in every cell of zone 1's default schedule. The edits raise
        // the weekend's cool set point for Day from 80 to 85, the weekdays' value, and that is the
        // one cell that appears.
        QTest::newRow("all days, weekend differs")
                << QVariantMap() << QStringList{ "1/1/2/clsp=85", "1/7/2/clsp=85" } << QVariantMap{ { "mode", "allDays" } }
                << QVariantMap()
                << QStringList{ "--:--|--:--|--|--", "--:--|--:--|--|85°", "--:--|--:--|--|--", "--:--|--:--|--|--" };
        // Day 5 is Thursday, one day after the Wednesday shown. Its wake at 5:45AM appears as the
        // end of Wednesday's sleep, while the start of Wednesday's own wake stays at 6:00AM.
        QTest::newRow("each day, Wednesday")
                << QVariantMap() << QStringList{ "1/5/1/time=05:45" }
                << QVariantMap{ { "mode", "eachDay" }, { "dayIndex", 3 } }
                << QVariantMap{ { "titleText", "Daily Schedule" }, { "dayLabel", "WEDNESDAY" },
                                { "navButton1Label", "TUESDAY" }, { "navButton2Label", "THURSDAY" },
                                { "navButton1Visible", true }, { "navButton2Visible", true } }
                << (QStringList(weekdays.mid(0, 3)) << "10:00PM|5:45AM|64°|80°");
        QTest::newRow("each day, Saturday ends on Sunday")
                << QVariantMap() << QStringList{ "1/1/1/time=07:30" }
                << QVariantMap{ { "mode", "eachDay" }, { "dayIndex", 6 } }
                << QVariantMap{ { "dayLabel", "SATURDAY" }, { "navButton1Label", "FRIDAY" },
                                { "navButton2Label", "SUNDAY" } }
                << QStringList{ "8:00AM|10:00AM|70°|75°", "10:00AM|5:00PM|66°|80°", "5:00PM|11:00PM|70°|75°",
                                "11:00PM|7:30AM|65°|78°" };
        QTest::newRow("24-hour")
                << QVariantMap{ { "timeFormat", "24" } } << QStringList()
                << QVariantMap{ { "mode", "eachDay" }, { "dayIndex", 1 } } << QVariantMap()
                << QStringList{ "06:00|08:00|68°|76°", "08:00|18:00|62°|85°", "18:00|22:00|68°|76°",
                                "22:00|06:00|64°|80°" };
        // Set points are rounded to the nearest half degree: 71°F is 21.67°C and shows as 21.5°,
        // 76°F is 24.44°C and shows as 24.5°. The cool values are in the rows even though the
        // column is hidden; hiding is a matter of the flags that status() checks.
        QTest::newRow("Celsius, heat only")
                << QVariantMap{ { "cfgem", "c" }, { "cfgtype", "heat" } } << QStringList{ "1/2/1/htsp=71" }
                << QVariantMap{ { "mode", "eachDay" }, { "dayIndex", 1 } }
                << QVariantMap{ { "heatVisible", true }, { "coolVisible", false } }
                << QStringList{ "6:00AM|8:00AM|21.5°|24.5°", "8:00AM|6:00PM|16.5°|29.5°",
                                "6:00PM|10:00PM|20.0°|24.5°", "10:00PM|6:00AM|18.0°|26.5°" };
        QTest::newRow("cool only") << QVariantMap{ { "cfgtype", "cool" } } << QStringList()
                                   << QVariantMap{ { "mode", "weekdays" } }
                                   << QVariantMap{ { "heatVisible", false }, { "coolVisible", true } } << weekdays;
        // A start that is empty, absent or no time dashes out two cells, its own and the end of
        // the period before; a set point dashes out just its own. The starts of Day, Evening and
        // Sleep are lost here, so Wake keeps its start and Sleep its end, which is Tuesday's wake
        // at 6:00AM.
        QTest::newRow("absent and unreadable values")
                << QVariantMap()
                << QStringList{ "1/2/2/time=", "1/2/2/htsp=(absent)", "1/2/3/time=(absent)", "1/2/3/clsp=",
                                "1/2/4/time=late" }
                << QVariantMap{ { "mode", "eachDay" }, { "dayIndex", 1 } } << QVariantMap()
                << QStringList{ "6:00AM|--:--|68°|76°", "--:--|--:--|--|85°", "--:--|--:--|68°|--",
                                "--:--|6:00AM|64°|80°" };
        // A value missing on Tuesday counts as a difference, not as a day to pass over, so the
        // group has no common start or heat although the other four days agree. The end of Wake
        // comes from Day's start and is still there.
        QTest::newRow("absent in one day of the group")
                << QVariantMap() << QStringList{ "1/3/1/time=(absent)", "1/3/1/htsp=(absent)" }
                << QVariantMap{ { "mode", "weekdays" } } << QVariantMap()
                << QStringList{ "--:--|8:00AM|--|76°", weekdays.at(1), weekdays.at(2), weekdays.at(3) };
        QTest::newRow("zone without a program")
                << QVariantMap{ { "cfgzoning", "on" }, { "zonesused", "3" } } << QStringList()
                << QVariantMap{ { "mode", "weekdays" }, { "zoneIndex", 3 } }
                << QVariantMap{ { "zoneControlsVisible", true }, { "zoneLabel", "Den" } }
                << QStringList{ "--:--|--:--|--|--", "--:--|--:--|--|--", "--:--|--:--|--|--", "--:--|--:--|--|--" };
    }

    void status()
    {
        QFETCH(QVariantMap, fixture);
        QFETCH(QStringList, edits);
        QFETCH(QVariantMap, fields);
        QFETCH(QVariantMap, expected);
        QFETCH(QStringList, rows);
        load(fixture, edits);
        TQVScheduleStatusView *view = showStatus(fields);
        QVERIFY(view);
        ScreenTest::compareProperties(view, expected);
        // The fetched variable rows hides the function of the same name, so the namespace has to
        // be written out.
        QCOMPARE(ScheduleFixture::rows(view), rows);
        const bool heatShown = view->heatVisible();
        const bool coolShown = view->coolVisible();
        // Each period row carries the two flags for itself, and they have to agree with the
        // screen's, or a row would show a column that the screen leaves out.
        for (int i = 0; i < SchedulePeriodModel::PERIOD_COUNT; ++i) {
            QCOMPARE(view->periods()->row(i).heatShown, heatShown);
            QCOMPARE(view->periods()->row(i).coolShown, coolShown);
        }
    }

    // With no zone in the fields, the screen takes the zone the model holds. Zoning is off in the
    // default fixture, so the controls for changing it are hidden, but zone 2 and its program are
    // still what is shown.
    void withoutZoningTheHomeScreensZone()
    {
        Model::setZoneIndex(2);
        TQVScheduleStatusView *view = showStatus({ { "mode", "allDays" } });
        QVERIFY(!view->zoneControlsVisible());
        QCOMPARE(view->zoneIndex(), 2);
        QCOMPARE(view->zoneLabel(), "Bedrooms");
        QCOMPARE(ScheduleFixture::rows(view),
                 QStringList({ "7:00AM|9:00AM|66°|78°", "9:00AM|7:00PM|60°|85°", "7:00PM|11:30PM|66°|78°",
                               "11:30PM|7:00AM|62°|80°" }));
    }

    void periodRowsModel()
    {
        TQVScheduleStatusView *view = showStatus({ { "mode", "weekdays" } });
        const SchedulePeriodModel *periods = view->periods();
        QCOMPARE(periods->rowCount(), 4);
        const QHash<int, QByteArray> roles = periods->roleNames();
        QStringList names;
        // The loop runs over the role values from PeriodRole to CoolShownRole, so it checks names
        // and order together. A role put between them has to be added to the expected list as
        // well.
        for (int role = SchedulePeriodModel::PeriodRole; role <= SchedulePeriodModel::CoolShownRole; ++role)
            names.append(QString::fromLatin1(roles.value(role)));
        QCOMPARE(names, QStringList({ "period", "name", "start", "end", "heat", "cool", "heatShown", "coolShown" }));
        const QModelIndex sleep = periods->index(3);
        QCOMPARE(periods->data(sleep, SchedulePeriodModel::PeriodRole), "4");
        QCOMPARE(periods->data(sleep, SchedulePeriodModel::NameRole), "Sleep");
        QCOMPARE(periods->data(sleep, SchedulePeriodModel::StartRole), "10:00PM");
        QCOMPARE(periods->data(sleep, SchedulePeriodModel::HeatRole), "64°");

        // A step changes the rows in place: the weekend's rows all differ.
        QSignalSpy changed(periods, &QAbstractItemModel::dataChanged);
        view->navButton1Clicked();
        // One signal comes for each of the four rows, and the index taken before the step still
        // leads to the sleep row afterwards.
        QCOMPARE(changed.size(), 4);
        QCOMPARE(periods->data(sleep, SchedulePeriodModel::StartRole), "11:00PM");
    }

    void statusAnalytics()
    {
        TQVScheduleStatusView view;
        QCOMPARE(view.getAnalyticsData().title(), "Schedule Status");
    }

    // --- Stepping between day groups and zones -------------------------------

    void dayStepping_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("taps"); // "<" navButton1, ">" navButton2
        QTest::addColumn<int>("dayIndex");
        QTest::addColumn<QStringList>("labels"); // day label, navButton1, navButton2

        const QVariantMap weekdays{ { "mode", "weekdays" } };
        QTest::newRow("weekdays to weekend") << weekdays << "<" << 8 << QStringList{ "WEEKEND", "WEEKDAY", "" };
        QTest::newRow("and back") << weekdays << "<<" << 7 << QStringList{ "WEEKDAY", "WEEKEND", "" };
        // ScheduleDayGroups gives 8 as the index after 7, so it is the click handler, and not the
        // table of groups, that has to ignore this button in weekdays mode.
        QTest::newRow("the hidden forward button does nothing")
                << weekdays << ">" << 7 << QStringList{ "WEEKDAY", "WEEKEND", "" };
        const QVariantMap saturday{ { "mode", "eachDay" }, { "dayIndex", 6 } };
        QTest::newRow("Saturday to Sunday") << saturday << ">" << 0 << QStringList{ "SUNDAY", "SATURDAY", "MONDAY" };
        QTest::newRow("Sunday back to Saturday")
                << saturday << "><" << 6 << QStringList{ "SATURDAY", "FRIDAY", "SUNDAY" };
        QTest::newRow("round the week") << saturday << ">>>>>>>" << 6 << QStringList{ "SATURDAY", "FRIDAY", "SUNDAY" };
        QTest::newRow("all days do not step")
                << QVariantMap{ { "mode", "allDays" } } << "<>" << 0 << QStringList{ "", "", "" };
    }

    void dayStepping()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(QString, taps);
        TQVScheduleStatusView *view = showStatus(fields);
        for (const QChar tap : taps) {
            if (tap == u'<')
                view->navButton1Clicked();
            else
                view->navButton2Clicked();
        }
        QTEST(view->dayIndex(), "dayIndex");
        // The extra parentheses keep the commas in the braces from being taken as separate macro
        // arguments.
        QTEST((QStringList{ view->dayLabel(), view->navButton1Label(), view->navButton2Label() }), "labels");
    }

    void daySteppingShowsTheGroup()
    {
        // One value is seen from both sides: Sunday's wake at 7:30AM is the end of Saturday's
        // sleep after the first step and the start of Sunday's own first row after the second.
        // From Friday, index 5, the steps lead to 6 and then 0.
        load({}, { "1/1/1/time=07:30" });
        TQVScheduleStatusView *view = showStatus({ { "mode", "eachDay" }, { "dayIndex", 5 } });
        view->navButton2Clicked();
        QCOMPARE(view->dayLabel(), "SATURDAY");
        // Saturday's sleep ends at Sunday's wake.
        QCOMPARE(ScheduleFixture::rows(view).last(), "11:00PM|7:30AM|65°|78°");
        view->navButton2Clicked();
        QCOMPARE(ScheduleFixture::rows(view).first(), "7:30AM|10:00AM|70°|75°");
    }

    void zoneStepping_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("zoneLabel");
        QTest::addColumn<QString>("wake");

        // Zones count from 1 to zonesused, here 3, and wrap at both ends.
        QTest::newRow("up from 1") << 1 << true << 2 << "Bedrooms" << "7:00AM|9:00AM|66°|78°";
        QTest::newRow("up from 3 wraps") << 3 << true << 1 << "Living Room" << "6:00AM|8:00AM|68°|76°";
        QTest::newRow("down from 1 wraps") << 1 << false << 3 << "Den" << "--:--|--:--|--|--";
        QTest::newRow("down from 2") << 2 << false << 1 << "Living Room" << "6:00AM|8:00AM|68°|76°";
    }

    void zoneStepping()
    {
        QFETCH(int, zone);
        QFETCH(bool, up);
        load({ { "cfgzoning", "on" }, { "zonesused", "3" } });
        TQVScheduleStatusView *view = showStatus({ { "mode", "weekdays" }, { "zoneIndex", zone } });
        QVERIFY(view->zoneControlsVisible());
        if (up)
            view->zoneUpClicked();
        else
            view->zoneDownClicked();
        QTEST(view->zoneIndex(), "shown");
        QTEST(view->zoneLabel(), "zoneLabel");
        QTEST(ScheduleFixture::rows(view).first(), "wake");
        // Stepping through zones belongs to this screen alone: the model's zone stays at 1, so the
        // home screen does not move along with it.
        QCOMPARE(Model::zoneIndex(), 1);
    }

    // --- EDIT --------------------------------------------------------------

    void edit_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("taps"); // "<", ">" day steps, "+" zone up
        QTest::addColumn<QVariantMap>("handed");

        QTest::newRow("all days") << QVariantMap{ { "mode", "allDays" } } << "+"
                                  << QVariantMap{ { "mode", "allDays" }, { "zoneIndex", 2 }, { "dayIndex", 0 } };
        QTest::newRow("weekend, zone 3")
                << QVariantMap{ { "mode", "weekdays" }, { "zoneIndex", 2 } } << "<+"
                << QVariantMap{ { "mode", "weekdays" }, { "zoneIndex", 3 }, { "dayIndex", 8 } };
        // The fields name no zone, so 1 is the model's, filled in by the time the data is handed
        // on. Two steps take Wednesday's 3 to Friday's 5.
        QTest::newRow("Friday")
                << QVariantMap{ { "mode", "eachDay" }, { "dayIndex", 3 } } << ">>"
                << QVariantMap{ { "mode", "eachDay" }, { "zoneIndex", 1 }, { "dayIndex", 5 } };
    }

    void edit()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(QString, taps);
        load({ { "cfgzoning", "on" }, { "zonesused", "3" } });
        TQVScheduleStatusView *view = showStatus(fields);
        const ScreenDataPtr data = view->data();
        for (const QChar tap : taps) {
            if (tap == u'<')
                view->navButton1Clicked();
            else if (tap == u'>')
                view->navButton2Clicked();
            else
                view->zoneUpClicked();
        }
        view->doneClicked();
        m_navigator->flush();
        QCOMPARE(m_navigator->topKind(), TQVScheduleStatusView::EDIT_VIEW);
        // The status screen's own object goes on, so it opens on the same zone
        // and group when the editor is popped.
        QCOMPARE(m_navigator->topData().data(), data.data());
        // The steps have been written back into the shared object: in the weekend row, weekdays
        // with zone 2 and no day have become index 8 and zone 3 after "<+".
        QTEST(data->fields(), "handed");
        m_navigator->popView();
        m_navigator->flush();
        view = active<TQVScheduleStatusView>();
        QVERIFY(view);
        QTEST(QVariantMap({ { "mode", view->mode() }, { "zoneIndex", view->zoneIndex() },
                            { "dayIndex", view->dayIndex() } }),
              "handed");
    }

    void backAndDone()
    {
        showStatus({ { "mode", "weekdays" } });
        active<TQVScheduleStatusView>()->backClicked();
        m_navigator->flush();
        QCOMPARE(m_navigator->topKind(), "TQVScheduleView");
        // With the status screen gone, Done takes the menu itself off and leaves just the screen
        // at the bottom of the stack.
        active<TQVScheduleView>()->doneClicked();
        m_navigator->flush();
        QCOMPARE(m_navigator->depth(), 1);
    }
};

QTEST_MAIN(TestScheduleViews)
#include "tst_scheduleviews.moc"
