/*
 * Drives the schedule editor headlessly, through the same screens a user passes: home, schedule
 * menu, status screen, EDIT. Each test starts from a freshly loaded record in Model::systemData,
 * steps the editor's controls, then checks both the labels shown and the text stored per day. The
 * record and the model's flags are global state, so init() sets them up and cleanup() puts them
 * back around each test row. Data must be loaded before the editor is opened, because loading
 * replaces the whole record. Steps go into the record at once; SAVE hands the change on to the
 * model and CANCEL puts the old values back.
 */
#include "schedulefixture.h"

#include "events/mysolvaneevent.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

// Refers to the statically linked QML plugin so that the linker keeps it. The macro has to stand
// at global scope, outside any namespace.
Q_IMPORT_QML_PLUGIN(MyTarselPlugin)

using namespace views;
using namespace ScheduleFixture;

// The schedule editor, opened by the status screen's EDIT: what it shows for
// each day group, the steps it writes into every day of the group and what
// the record then holds, and how SAVE and CANCEL leave it.
class TestScheduleEditView : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenNavigator> m_navigator;

    // Gives null when the screen on top is of another type, so the cast also serves as a check of
    // which screen the navigation has reached.
    template<typename T>
    T *active() const { return qobject_cast<T *>(m_navigator->activeView()); }

    // Home, the schedule menu, the status screen with the given data, then EDIT.
    TQVScheduleEditView *openEditor(const QVariantMap &fields)
    {
        // Assigning here destroys the stack of an earlier call, and with it the screens that stack
        // held.
        m_navigator = navigator();
        m_navigator->pushView(QStringLiteral("TQVScheduleView"));
        m_navigator->pushView(TQVScheduleView::STATUS_VIEW, ScreenData::create(fields));
        m_navigator->flush();
        // On the status screen doneClicked() is the EDIT button. If that screen did not come up,
        // nothing is clicked and the function ends by returning null.
        if (auto *status = active<TQVScheduleStatusView>())
            status->doneClicked();
        // EDIT navigates too, so the stack is flushed again before the active screen is read.
        m_navigator->flush();
        return active<TQVScheduleEditView>();
    }

    // The editor on a period: the period stepper stepped up `periodSteps` times.
    TQVScheduleEditView *openOnPeriod(const QVariantMap &fields, int periodSteps)
    {
        // The editor opens on period 1, Wake, so periodSteps 1 gives Day and 3 gives Sleep.
        TQVScheduleEditView *view = openEditor(fields);
        for (int i = 0; i < periodSteps; ++i)
            view->editor0()->stepUp();
        return view;
    }

    // Reads the start, heat and cool steppers whether or not they are visible. These are the
    // steppers' own values, not labels: "06:00" where the label says "6:00AM", and "20" where it
    // says "20.0°".
    static QStringList stepperValues(const TQVScheduleEditView *view)
    {
        return { view->editor1()->selectedValue().toString(), view->editor2()->selectedValue().toString(),
                 view->editor3()->selectedValue().toString() };
    }

    // Plays the part of a finished sync for a save that is waiting. The flag is cleared before the
    // event goes out, so that whoever handles COMPLETE already finds the model idle.
    static void answerModel()
    {
        Model::isSyncing = false;
        Model::instance()->dispatchEvent(MySolvaneEvent::COMPLETE);
    }

private slots:
    void initTestCase()
    {
        // Comes first so that settings or files written through the standard paths land in Qt's
        // test locations and not in the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // The expected labels, such as "WEEKDAY" and "6:00AM", are US English, so the locale is
        // fixed here and does not depend on the machine.
        Model::initLocale({ QStringLiteral("en-US") });
        Model::installTranslators();
    }

    // Qt Test runs this before each data row, not just before each test function. Tests that need
    // other data call load() again before they open the editor.
    void init()
    {
        resetModel();
        load();
    }

    // Runs even when a check has ended the test early, so a test that leaves demo mode off or a
    // sync pending does not affect the next one.
    void cleanup()
    {
        // The screens go first, while the model is still in the state they were used with.
        m_navigator.reset();
        Model::demoMode = true;
        Model::isSyncing = false;
        Model::setSystemHasChanges(false);
    }

    // --- Opening -------------------------------------------------------------

    void opening_data()
    {
        // Five inputs and outputs meet in a row: fixture fields and single edits build the record,
        // fields is the data passed to the status screen, and expected lists only the properties
        // that matter to that row.
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<QStringList>("steppers"); // start, heat, cool
        QTest::addColumn<QStringList>("choices");  // the radio buttons shown

        const QVariantMap zoned{ { "cfgzoning", "on" }, { "zonesused", "3" } };
        const QStringList allChoices{ "editorButton0", "editorButton1", "editorButton2", "editorButton3" };
        // The one row that spells out the full set of properties. Without a dayIndex the
        // "weekdays" mode opens the Monday to Friday group.
        QTest::newRow("weekdays")
                << QVariantMap() << QStringList() << QVariantMap{ { "mode", "weekdays" } }
                << QVariantMap{ { "titleText", "" }, { "backButtonLabel", "CANCEL" }, { "doneButtonLabel", "SAVE" },
                                { "editLabel", "WEEKDAY" }, { "activityLabel", "Wake" }, { "period", "1" },
                                { "startTimeLabel", "6:00AM" }, { "heatLabel", "68°" }, { "coolLabel", "76°" },
                                { "editor0Visible", true }, { "editor1Visible", false }, { "editor2Visible", false },
                                { "editor3Visible", false }, { "zoneLabelVisible", false },
                                { "editLabelCentred", true }, { "heatLabelVisible", true },
                                { "coolLabelVisible", true } }
                << QStringList{ "06:00", "68", "76" } << allChoices;
        // Stored days count from Sunday as 1, so day 4 is Wednesday. A value that differs within
        // the group shows as dashes, while heat, equal on all five days, keeps its 68°. The
        // steppers cannot be blank and take Monday's values.
        QTest::newRow("weekdays, Wednesday wakes later")
                << QVariantMap() << QStringList{ "1/4/1/time=06:30", "1/4/1/clsp=78" }
                << QVariantMap{ { "mode", "weekdays" } }
                << QVariantMap{ { "startTimeLabel", "--:--" }, { "heatLabel", "68°" }, { "coolLabel", "--" } }
                << QStringList{ "06:00", "68", "76" } << allChoices;
        // Weekdays and weekend differ in time, heat and cool, so all three labels are dashes. The
        // steppers hold the weekend's 08:00, 70 and 75, not Monday's 06:00, 68 and 76.
        QTest::newRow("all days")
                << QVariantMap() << QStringList() << QVariantMap{ { "mode", "allDays" } }
                << QVariantMap{ { "editLabel", "ALL DAYS" }, { "startTimeLabel", "--:--" }, { "heatLabel", "--" },
                                { "coolLabel", "--" } }
                << QStringList{ "08:00", "70", "75" } << allChoices;
        // The weekend belongs to the "weekdays" mode as well; dayIndex 8 selects it.
        QTest::newRow("weekend")
                << QVariantMap() << QStringList() << QVariantMap{ { "mode", "weekdays" }, { "dayIndex", 8 } }
                << QVariantMap{ { "editLabel", "WEEKEND" }, { "startTimeLabel", "8:00AM" }, { "heatLabel", "70°" },
                                { "coolLabel", "75°" } }
                << QStringList{ "08:00", "70", "75" } << allChoices;
        // The screen's dayIndex counts from Monday as 1, the record from Sunday as 1. Saturday is
        // therefore dayIndex 6 here but day 7 in the edit.
        QTest::newRow("Saturday")
                << QVariantMap() << QStringList{ "1/7/1/time=07:45" }
                << QVariantMap{ { "mode", "eachDay" }, { "dayIndex", 6 } }
                << QVariantMap{ { "editLabel", "SATURDAY" }, { "startTimeLabel", "7:45AM" } }
                << QStringList{ "07:45", "70", "75" } << allChoices;
        // With zoning on and several zones in use the zone's name appears, and the day label gives
        // up its centred place.
        QTest::newRow("zoned")
                << zoned << QStringList() << QVariantMap{ { "mode", "weekdays" }, { "zoneIndex", 2 } }
                << QVariantMap{ { "zoneLabel", "Bedrooms " }, { "zoneLabelVisible", true },
                                { "editLabelCentred", false }, { "startTimeLabel", "7:00AM" } }
                << QStringList{ "07:00", "66", "78" } << allChoices;
        QTest::newRow("24-hour")
                << QVariantMap{ { "timeFormat", "24" } } << QStringList() << QVariantMap{ { "mode", "weekdays" } }
                << QVariantMap{ { "startTimeLabel", "06:00" } } << QStringList{ "06:00", "68", "76" } << allChoices;
        // The record stays in Fahrenheit. 68 converts to exactly 20, while 76 converts to 24.44
        // and is shown as 24.5, the nearest half degree.
        QTest::newRow("Celsius")
                << QVariantMap{ { "cfgem", "c" } } << QStringList() << QVariantMap{ { "mode", "eachDay" }, { "dayIndex", 1 } }
                << QVariantMap{ { "heatLabel", "20.0°" }, { "coolLabel", "24.5°" } }
                << QStringList{ "06:00", "20", "24.5" } << allChoices;
        // Only the label and radio button for heat disappear; the hidden heat stepper is still
        // filled with 68.
        QTest::newRow("cool only")
                << QVariantMap{ { "cfgtype", "cool" } } << QStringList() << QVariantMap{ { "mode", "weekdays" } }
                << QVariantMap{ { "heatLabelVisible", false }, { "coolLabelVisible", true } }
                << QStringList{ "06:00", "68", "76" }
                << QStringList{ "editorButton0", "editorButton1", "editorButton3" };
        QTest::newRow("heat only")
                << QVariantMap{ { "cfgtype", "heat" } } << QStringList() << QVariantMap{ { "mode", "weekdays" } }
                << QVariantMap{ { "heatLabelVisible", true }, { "coolLabelVisible", false } }
                << QStringList{ "06:00", "68", "76" }
                << QStringList{ "editorButton0", "editorButton1", "editorButton2" };
        // Values the steppers do not offer leave them on their first option.
        QTest::newRow("zone without a program")
                << zoned << QStringList() << QVariantMap{ { "mode", "weekdays" }, { "zoneIndex", 3 } }
                << QVariantMap{ { "zoneLabel", "Den " }, { "startTimeLabel", "--:--" }, { "heatLabel", "--" },
                                { "coolLabel", "--" } }
                << QStringList{ "00:00", "50", "50" } << allChoices;
        // A stored value that is not among a stepper's options is shown as its raw text, "06:07"
        // and "95", without AM or a degree sign. An empty one shows as dashes, like a missing one.
        QTest::newRow("off the steppers' lists")
                << QVariantMap() << QStringList{ "1/2/1/time=06:07", "1/2/1/htsp=95", "1/2/1/clsp=" }
                << QVariantMap{ { "mode", "eachDay" }, { "dayIndex", 1 } }
                << QVariantMap{ { "startTimeLabel", "06:07" }, { "heatLabel", "95" }, { "coolLabel", "--" } }
                << QStringList{ "00:00", "50", "50" } << allChoices;
    }

    void opening()
    {
        QFETCH(QVariantMap, fixture);
        QFETCH(QStringList, edits);
        QFETCH(QVariantMap, fields);
        QFETCH(QVariantMap, expected);
        // Replaces the record that init() loaded, and must precede openEditor() because the editor
        // fills its labels and steppers from it.
        load(fixture, edits);
        TQVScheduleEditView *view = openEditor(fields);
        QVERIFY(view);
        compareProperties(view, expected);
        QTEST(stepperValues(view), "steppers");
        QStringList shown;
        // Hidden choices remain in the group's list, so they are filtered out before the names are
        // compared.
        for (const RadioGroup::Choice &choice : view->editGroup()->choices()) {
            if (choice.shown)
                shown.append(choice.name);
        }
        QTEST(shown, "choices");
        // Choice 0 is the period stepper, which is the one visible on opening.
        QCOMPARE(view->editGroup()->selectedValue(), QVariant(0));
        // Holds for the off-list rows too: a stepper that falls back to its first option on
        // opening must not count as an edit.
        QVERIFY(!view->viewHasChanges());
        QCOMPARE(view->getAnalyticsData().title(), "Schedule Edit");
    }

    void choosingPeriodAndStepper()
    {
        TQVScheduleEditView *view = openEditor({ { "mode", "weekdays" } });
        // The whole record as text, so that a write to any zone, day or period would show up in
        // the comparison at the end.
        const QString before = TQVXml::write(Model::systemData->root().toElement());

        // Choice numbers match editor numbers, and choosing one hides the other three.
        view->editGroup()->choose(1);
        QCOMPARE((QList<bool>{ view->editor0Visible(), view->editor1Visible(), view->editor2Visible(),
                               view->editor3Visible() }),
                 (QList<bool>{ false, true, false, false }));
        view->editGroup()->chooseName(TQVScheduleEditView::EDITOR_BUTTON_COOL);
        QVERIFY(view->editor3Visible() && !view->editor1Visible());

        // The period stepper works while hidden. Moving it reloads the labels and the other three
        // steppers from period 2.
        view->editor0()->stepUp();
        QCOMPARE(view->period(), "2");
        compareProperties(view, { { "activityLabel", "Day" }, { "startTimeLabel", "8:00AM" },
                                  { "heatLabel", "62°" }, { "coolLabel", "85°" } });
        QCOMPARE(stepperValues(view), QStringList({ "08:00", "62", "85" }));

        // The period goes round: back from Wake is Sleep.
        view->editor0()->stepDown();
        // The first step down returns from period 2 to 1; this one wraps from 1 to 4.
        view->editor0()->stepDown();
        QCOMPARE(view->period(), "4");
        QCOMPARE(view->activityLabel(), "Sleep");
        QCOMPARE(view->startTimeLabel(), "10:00PM");

        // Neither writes anything.
        QVERIFY(!view->viewHasChanges());
        QCOMPARE(TQVXml::write(Model::systemData->root().toElement()), before);
    }

    // --- Steps ---------------------------------------------------------------

    void weekdayTimeStep()
    {
        load({}, { "1/4/1/time=06:30" });
        TQVScheduleEditView *view = openEditor({ { "mode", "weekdays" } });
        QCOMPARE(view->startTimeLabel(), "--:--");
        view->editGroup()->choose(1);
        view->editor1()->stepUp();
        // Monday's time plus 15 minutes on every weekday; the weekend keeps its own.
        QStringList times;
        for (int day = 1; day <= 7; ++day)
            times.append(stored(QStringLiteral("1/%1/1/time").arg(day)));
        QCOMPARE(times, QStringList({ "08:00", "06:15", "06:15", "06:15", "06:15", "06:15", "08:00" }));
        QCOMPARE(view->startTimeLabel(), "6:15AM");
        QVERIFY(view->viewHasChanges());
        // The step is already in the record, but only the view counts it as a change. The model's
        // own flag stays down until SAVE.
        QVERIFY(!Model::systemHasChanges());
    }

    // A start time keeps at least 15 minutes from the periods on either side, and the neighbours
    // of Wake and Sleep lie in the adjacent days. Each row places the stepper just short of a
    // bound and takes one step towards it.
    void timeBounds_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<int>("periodSteps");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QVariantMap>("times"); // day -> stored start
        QTest::addColumn<QString>("label");

        const QVariantMap monday{ { "mode", "eachDay" }, { "dayIndex", 1 } };
        // Day lies between Wake at 06:00 and the next period at 18:00. A step from 17:45 would
        // give 18:00, so it is held at 18:00 less 15 minutes, which is 17:45 again.
        QTest::newRow("held before the next period")
                << QStringList() << monday << 1 << "17:45" << 1 << QVariantMap{ { "2", "17:45" } } << "5:45PM";
        QTest::newRow("held after the period before")
                << QStringList() << monday << 1 << "06:15" << -1 << QVariantMap{ { "2", "06:15" } } << "6:15AM";
        // Sunday's Sleep at 23:50 plus 15 minutes is 00:05 on Monday. The step down from 00:15
        // asks for 00:00 and is moved up to 00:05, which is not a quarter hour and so is labelled
        // with its raw text.
        QTest::newRow("Wake after the day before's Sleep")
                << QStringList{ "1/1/4/time=23:50" } << monday << 0 << "00:15" << -1
                << QVariantMap{ { "2", "00:05" } } << "00:05";
        // Tuesday's Wake at 00:00 counts as 24:00 seen from Monday, which makes the latest Sleep
        // 23:45. Taken as 0:00 of the same day, it would leave Sleep no room at all.
        QTest::newRow("Sleep before the next day's Wake, a day later")
                << QStringList{ "1/3/1/time=00:00" } << monday << 3 << "23:30" << 1
                << QVariantMap{ { "2", "23:45" } } << "11:45PM";
        QTest::newRow("the time stepper stops at 23:45")
                << QStringList() << monday << 3 << "23:45" << 1 << QVariantMap{ { "2", "23:45" } } << "11:45PM";
        // The bound is worked out per day, not once for the group. Sunday follows Saturday's 23:50
        // and ends at 00:05; Saturday follows Friday's 22:00 and may take the 00:00 asked for. The
        // two now differ, hence the dashes.
        QTest::newRow("the weekend: Sunday after Saturday's Sleep")
                << QStringList{ "1/7/4/time=23:50" } << QVariantMap{ { "mode", "weekdays" }, { "dayIndex", 8 } } << 0
                << "00:15" << -1 << QVariantMap{ { "1", "00:05" }, { "7", "00:00" } } << "--:--";
    }

    void timeBounds()
    {
        QFETCH(QStringList, edits);
        QFETCH(QVariantMap, fields);
        QFETCH(int, periodSteps);
        QFETCH(QString, from);
        QFETCH(int, direction);
        QFETCH(QVariantMap, times);
        load({}, edits);
        TQVScheduleEditView *view = openOnPeriod(fields, periodSteps);
        view->editGroup()->choose(1);
        view->editor1()->setSelectedValue(from);
        // Makes sure the starting time really is one of the stepper's options; otherwise the step
        // would start from somewhere else and the row would test nothing.
        QCOMPARE(view->editor1()->selectedValue().toString(), from);
        if (direction > 0)
            view->editor1()->stepUp();
        else
            view->editor1()->stepDown();
        // The stepped period is read back from the view, since it varies with periodSteps.
        for (auto it = times.begin(); it != times.end(); ++it)
            QCOMPARE(stored(QStringLiteral("1/%1/%2/time").arg(it.key(), view->period())), it.value().toString());
        QTEST(view->startTimeLabel(), "label");
    }

    void setPointSteps_data()
    {
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<int>("editor"); // 2 heat, 3 cool
        QTest::addColumn<QString>("from"); // empty: where the screen left it
        QTest::addColumn<int>("direction");
        QTest::addColumn<QVariantMap>("stored"); // "day/leaf" -> text
        QTest::addColumn<QStringList>("labels"); // heat, cool

        const QVariantMap monday{ { "mode", "eachDay" }, { "dayIndex", 1 } };
        const QVariantMap weekdays{ { "mode", "weekdays" } };
        // Days 1 and 7, Sunday and Saturday, are listed to show that a weekday step leaves their
        // 70 alone.
        QTest::newRow("weekday heat")
                << QVariantMap() << QStringList() << weekdays << 2 << "" << 1
                << QVariantMap{ { "1/htsp", "70" }, { "2/htsp", "69" }, { "3/htsp", "69" }, { "4/htsp", "69" },
                                { "5/htsp", "69" }, { "6/htsp", "69" }, { "7/htsp", "70" } }
                << QStringList{ "69°", "76°" };
        // Wednesday's 70 is not raised to 71. The group gets one value, Monday's 68 plus one step.
        QTest::newRow("weekdays that differ get the stepped value")
                << QVariantMap() << QStringList{ "1/4/1/htsp=70" } << weekdays << 2 << "" << 1
                << QVariantMap{ { "2/htsp", "69" }, { "4/htsp", "69" }, { "6/htsp", "69" } }
                << QStringList{ "69°", "76°" };
        // Heat goes to 74, and with a deadband of 3 cool may not be below 77, so its 76 is raised.
        // From 73 no push was needed, as 73 and 76 are exactly 3 apart.
        QTest::newRow("heat pushes cool up by the deadband")
                << QVariantMap() << QStringList() << monday << 2 << "73" << 1
                << QVariantMap{ { "2/htsp", "74" }, { "2/clsp", "77" } } << QStringList{ "74°", "77°" };
        // The mirror case: cool at 70 allows heat at most 67, so the stored 68 is lowered.
        QTest::newRow("cool pushes heat down")
                << QVariantMap() << QStringList() << monday << 3 << "71" << -1
                << QVariantMap{ { "2/htsp", "67" }, { "2/clsp", "70" } } << QStringList{ "67°", "70°" };
        // 21.5 °C is 70.7 °F, and the record holds 70.6875, which is 1131 sixteenths. Converted
        // back that is about 21.49, shown again as 21.5. Cool stays at 76 because the gap is wider
        // than the deadband.
        QTest::newRow("Celsius round trip")
                << QVariantMap{ { "cfgem", "c" } } << QStringList() << monday << 2 << "21" << 1
                << QVariantMap{ { "2/htsp", "70.6875" }, { "2/clsp", "76" } } << QStringList{ "21.5°", "24.5°" };
        // The stored 95 leaves the stepper on its first option, 50, so one step up writes 51 and
        // not 96.
        QTest::newRow("off the list: a step from the first option")
                << QVariantMap() << QStringList{ "1/2/1/htsp=95" } << monday << 2 << "" << 1
                << QVariantMap{ { "2/htsp", "51" } } << QStringList{ "51°", "76°" };
        QTest::newRow("the heat stepper stops at its lowest")
                << QVariantMap() << QStringList() << monday << 2 << "50" << -1
                << QVariantMap{ { "2/htsp", "50" } } << QStringList{ "50°", "76°" };
    }

    void setPointSteps()
    {
        QFETCH(QVariantMap, fixture);
        QFETCH(QStringList, edits);
        QFETCH(QVariantMap, fields);
        QFETCH(int, editor);
        QFETCH(QString, from);
        QFETCH(int, direction);
        // This local hides the fixture's function of the same name, which is why the calls below
        // are qualified.
        QFETCH(QVariantMap, stored);
        load(fixture, edits);
        TQVScheduleEditView *view = openEditor(fields);
        view->editGroup()->choose(editor);
        TQVSetPointEditor *stepper = editor == 2 ? view->editor2() : view->editor3();
        if (!from.isEmpty())
            stepper->setSelectedValue(from);
        if (direction > 0)
            stepper->stepUp();
        else
            stepper->stepDown();
        // A key such as "2/htsp" is split around the period to form the path "1/2/1/htsp": zone 1,
        // Monday, Wake, heat.
        for (auto it = stored.begin(); it != stored.end(); ++it)
            QCOMPARE(ScheduleFixture::stored("1/" + it.key().section('/', 0, 0) + "/1/" + it.key().section('/', 1)),
                     it.value().toString());
        QTEST((QStringList{ view->heatLabel(), view->coolLabel() }), "labels");
        QVERIFY(view->viewHasChanges());
    }

    // --- Leaving -------------------------------------------------------------

    void saveWithoutStepsGoesHome()
    {
        Model::demoMode = false;
        Model::isSyncing = true; // a send would wait for the test's answer
        TQVScheduleEditView *view = openEditor({ { "mode", "weekdays" } });
        // Counts state changes during the save. None may occur, which shows that the editor did
        // not go into loading and so did not start a send.
        QSignalSpy states(view, &StackScreen::currentStateChanged);
        view->doneClicked();
        m_navigator->flush();
        // Only home is left: an untouched editor closes the menu and status screens along with
        // itself.
        QCOMPARE(m_navigator->depth(), 1);
        QCOMPARE(states.size(), 0);
        QVERIFY(!Model::systemHasChanges());
    }

    void saveAfterAStep()
    {
        Model::demoMode = false;
        Model::isSyncing = true;
        load({ { "cfgzoning", "on" }, { "zonesused", "3" } });
        TQVScheduleEditView *view = openEditor({ { "mode", "weekdays" }, { "zoneIndex", 2 } });
        view->editGroup()->choose(1);
        view->editor1()->stepUp();
        view->doneClicked();
        // With demo mode off and a sync pending, the save has to wait. By now the change has
        // passed from the view's flag to the model's.
        QVERIFY(view->isLoading());
        QVERIFY(Model::systemHasChanges());
        QVERIFY(!view->viewHasChanges());
        answerModel();
        m_navigator->flush();
        // After a real change SAVE leads to the status screen, not home, with the edited zone and
        // day group still selected.
        auto *status = active<TQVScheduleStatusView>();
        QVERIFY(status);
        QCOMPARE(status->zoneIndex(), 2);
        QCOMPARE(status->dayIndex(), 7);
        // 07:00 plus one step of 15 minutes. The end, 9:00AM, is the start of the next period and
        // has not moved.
        QCOMPARE(ScheduleFixture::rows(status).first(), "7:15AM|9:00AM|66°|78°");
    }

    void cancelRestores_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("CANCEL") << false;
        QTest::newRow("device back key") << true;
    }

    // Steps two different values, so that CANCEL has to bring back the state from before the first
    // step and not merely undo the last one.
    void cancelRestores()
    {
        QFETCH(bool, backKey);
        TQVScheduleEditView *view = openEditor({ { "mode", "weekdays" }, { "dayIndex", 8 } });
        view->editGroup()->choose(2);
        view->editor2()->stepUp();
        view->editGroup()->choose(1);
        view->editor1()->stepUp();
        // Proves that the step had reached the record, without which the 08:00 found later would
        // not show a restore.
        QCOMPARE(stored("1/1/1/time"), "08:15");
        if (backKey)
            QVERIFY(m_navigator->backKey());
        else
            view->backClicked();
        m_navigator->flush();
        auto *status = active<TQVScheduleStatusView>();
        QVERIFY(status);
        QCOMPARE(status->dayIndex(), 8);
        QCOMPARE(ScheduleFixture::rows(status).first(), "8:00AM|10:00AM|70°|75°");
        // One value is checked on Sunday and the other on Saturday, since the steps wrote to both
        // days of the weekend.
        QCOMPARE(stored("1/1/1/time"), "08:00");
        QCOMPARE(stored("1/7/1/htsp"), "70");
        QVERIFY(!Model::systemHasChanges());
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(TestScheduleEditView)
#include "tst_scheduleeditview.moc"
