/*
 * Opens each of six setup screens on top of a menu and a home screen, then checks its labels, what
 * edits write to the shared Model record, and which screen is on top after leaving. Most tests
 * pair with a _data function whose rows hold fixture overrides and expected results, and Qt Test
 * runs the test once per row. open() loads the row's fixture into the Model before it builds the
 * navigator and the screens, so anything a screen is to read at opening has to be set before that
 * call. The Model is shared by the whole process, so init() and cleanup() reset it around each
 * row.
 */
#include "../viewfixture.h"
#include "views/base/screennavigator.h"
#include "views/setup/tqvaboutview.h"
#include "views/setup/tqvbrightnessview.h"
#include "views/setup/tqvhumidityview.h"
#include "views/setup/tqvremindersview.h"
#include "views/setup/tqvserviceview.h"
#include "views/setup/tqvsoundsview.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace views;

namespace {

// The macro has to expand to a string literal, because it is joined to the path by literal
// concatenation at compile time.
const QString DATA = QStringLiteral(MYTARSEL_SOURCE_DIR "/tests/views/setup/data");
// Where done leads in the leaving tests; back leads to MENU instead. Keeping two distinct screens
// below the tested one lets a test tell the two ways out apart.
const QString HOME = QStringLiteral("TQVHomeView");
const QString MENU = QStringLiteral("TQVMenuView");

} // namespace

// The humidity, sounds and brightness settings and the reminders, dealer and
// About screens, headless, each opened from a stand-in of the setup menu
// over one of the home screen.
class TestSettingScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenNavigator> m_navigator;
    // Handed to the navigator inside open(), so a test that needs a service value fills this in
    // first, as about() does.
    ScreenServices m_services;

    // Builds the three-screen stack and returns its top as a T, or null if the top is of another
    // type, which is why tests check the result. Treat the pointer as good only until the next
    // open() or cleanup(), since both destroy the navigator it came from. The keys of `fixture`
    // are paths into the loaded data; an empty QVariant stands for an absent value.
    template<typename T>
    T *open(const QVariantMap &fixture = {})
    {
        ViewFixture::load(DATA, fixture);
        // Replaces the navigator of an earlier call, so a test can open several screens in one row
        // and get a fresh stack each time.
        m_navigator = std::make_unique<ScreenNavigator>(nullptr);
        m_navigator->setServices(m_services);
        // Home and menu are plain TQVView objects with an empty URL: the tests use just their
        // registered names, to see where leaving leads.
        m_navigator->registerScreen<TQVView>(HOME, QUrl());
        m_navigator->registerScreen<TQVView>(MENU, QUrl());
        m_navigator->registerScreen<T>(QStringLiteral("screen"), QUrl());
        // Bottom to top: going back from the tested screen uncovers MENU, and done uncovers HOME.
        return qobject_cast<T *>(ScreenTest::openStack(*m_navigator, { HOME, MENU, QStringLiteral("screen") }));
    }

    // Tests that fetch a column named "top" have a local variable hiding this method, so they call
    // it as this->top().
    QString top() const { return ScreenTest::topKind(*m_navigator); }

private slots:
    void initTestCase() { ScreenTest::initTestCase(); }
    void init() { ScreenTest::resetModelState(); }

    // Qt Test runs this after a failed row too. The navigator goes first, so that no screen is
    // still open on the model state when that is reset; clearing the services keeps one row's
    // version label out of the next.
    void cleanup()
    {
        m_navigator.reset();
        ScreenTest::resetModelState();
        m_services = {};
    }

    // --- Humidity ---------------------------------------------------------

    void humidityShows_data()
    {
        // Rows override single values of the data in DATA, which by itself gives 45% measured, 40%
        // humidify and 50% dehumidify with both groups showing.
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QStringList>("shown"); // humidity, humidify, dehumidify labels
        QTest::addColumn<bool>("humidGroup");
        QTest::addColumn<bool>("dehumidGroup");
        QTest::newRow("both groups") << QVariantMap() << QStringList{ "45%", "40%", "50%" } << true << true;
        // The stored text is matched to the list by its number, not letter by letter, so "40.0"
        // finds the entry 40.
        QTest::newRow("40.0 matches 40") << QVariantMap{ { "system/config/humSetpoint", "40.0" } }
                                         << QStringList{ "45%", "40%", "50%" } << true << true;
        // A number that is not in the editor's list shows as OFF: 70 lies above the dehumidify top
        // of 65, and 10 is not among the humidify values.
        QTest::newRow("off the list") << QVariantMap{ { "system/config/humSetpoint", "10" },
                                                      { "system/config/dehumSetpoint", "70" } }
                                      << QStringList{ "45%", "OFF", "OFF" } << true << true;
        // An absent set point reads as OFF, but an absent measured humidity reads as "--%", so a
        // missing reading is not mistaken for a setting.
        QTest::newRow("off and absent") << QVariantMap{ { "system/config/humSetpoint", "off" },
                                                        { "system/config/dehumSetpoint", QVariant() },
                                                        { "status/rh", QVariant() } }
                                        << QStringList{ "--%", "OFF", "OFF" } << true << true;
        // Hiding a group leaves its label filled: 40% is still expected although the humidify
        // group is not shown.
        QTest::newRow("no humidifier") << QVariantMap{ { "system/dealer_config/cfghumid", "off" } }
                                       << QStringList{ "45%", "40%", "50%" } << false << true;
        QTest::newRow("heating only") << QVariantMap{ { "system/dealer_config/cfgtype", "heat" } }
                                      << QStringList{ "45%", "40%", "50%" } << true << false;
    }

    void humidityShows()
    {
        QFETCH(QVariantMap, fixture);
        QFETCH(QStringList, shown);
        QFETCH(bool, humidGroup);
        QFETCH(bool, dehumidGroup);
        auto *view = open<TQVHumidityView>(fixture);
        QVERIFY(view);
        QCOMPARE((QStringList{ view->humidityLabel(), view->humidLabel(), view->dehumidLabel() }), shown);
        QCOMPARE(view->humidGroupVisible(), humidGroup);
        QCOMPARE(view->dehumidGroupVisible(), dehumidGroup);
        // OFF takes one place in each list. The dehumidify list is OFF plus 35 to 65, so 1 + 31 =
        // 32 entries; the humidify list is OFF plus 36 numbers.
        QCOMPARE(view->humidEditor()->dataProvider()->size(), 37);
        QCOMPARE(view->dehumidEditor()->dataProvider()->size(), 32);
        QCOMPARE(view->backButtonLabel(), "BACK");
        QCOMPARE(view->doneButtonLabel(), "DONE");
        // Opening must not count as an edit, even where the label differs from the stored value,
        // as with a stored 10 shown as OFF.
        QVERIFY(!view->viewHasChanges());
    }

    // One press on one stepper; both set points as written, and the labels after.
    void humidityEdits_data()
    {
        // A press on either stepper writes both set points in the form the lists hold, so the
        // untouched one can change its text as well: "40.0" becomes "40", and an unlisted "10"
        // becomes "off".
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QString>("press"); // humid/dehumid, up/down
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("humidify up") << QVariantMap() << "humid up" << QStringList{ "41", "50" }
                                     << QStringList{ "41%", "50%" };
        QTest::newRow("40.0 goes back as 40") << QVariantMap{ { "system/config/humSetpoint", "40.0" } }
                                              << "dehumid down" << QStringList{ "40", "49" }
                                              << QStringList{ "40%", "49%" };
        QTest::newRow("humidify 10 becomes off")
                << QVariantMap{ { "system/config/humSetpoint", "10" } } << "dehumid up"
                << QStringList{ "off", "51" } << QStringList{ "OFF", "51%" };
        // Visibility plays no part in writing: with the humidify group hidden, its 30 is written
        // along with the dehumidify step from 50 to 51.
        QTest::newRow("the hidden group's value goes too")
                << QVariantMap{ { "system/dealer_config/cfghumid", "off" }, { "system/config/humSetpoint", "30" } }
                << "dehumid up" << QStringList{ "30", "51" } << QStringList{ "30%", "51%" };
        // OFF is the lowest entry and the list does not wrap round. The press still marks the
        // screen as changed, though both values stay as they were.
        QTest::newRow("down from OFF stays OFF") << QVariantMap{ { "system/config/humSetpoint", "off" } }
                                                 << "humid down" << QStringList{ "off", "50" }
                                                 << QStringList{ "OFF", "50%" };
        // The step above OFF is the lowest number in the list, 35, not the set point that was in
        // use before it was turned off.
        QTest::newRow("up from OFF") << QVariantMap{ { "system/config/dehumSetpoint", "off" } } << "dehumid up"
                                     << QStringList{ "40", "35" } << QStringList{ "40%", "35%" };
        QTest::newRow("up from the top stays") << QVariantMap{ { "system/config/dehumSetpoint", "65" } }
                                               << "dehumid up" << QStringList{ "40", "65" }
                                               << QStringList{ "40%", "65%" };
    }

    void humidityEdits()
    {
        QFETCH(QVariantMap, fixture);
        QFETCH(QString, press);
        QFETCH(QStringList, written);
        QFETCH(QStringList, labels);
        auto *view = open<TQVHumidityView>(fixture);
        // "dehumid up" contains "humid" but does not start with it, so startsWith tells the two
        // steppers apart where contains would not.
        TQVSetPointEditor *editor = press.startsWith("humid") ? view->humidEditor() : view->dehumidEditor();
        if (press.endsWith("up"))
            editor->stepUp();
        else
            editor->stepDown();
        // A press reaches the live record at once; there is no separate step that applies it.
        QCOMPARE((QStringList{ Model::systemData->humidSetpoint(), Model::systemData->dehumidSetpoint() }), written);
        QCOMPARE((QStringList{ view->humidLabel(), view->dehumidLabel() }), labels);
        QVERIFY(view->viewHasChanges());
        QVERIFY(!Model::systemHasChanges()); // nothing handed on before leaving
    }

    // --- Sounds -----------------------------------------------------------

    void soundsShow_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QStringList>("checked"); // of both groups
        QTest::addColumn<bool>("volumeShown");
        // Checked names are listed with the type group first and the volume group second, the
        // order in which soundsShow() joins them.
        QTest::newRow("beep, high") << "beep" << "high" << QStringList{ "beepButton", "highButton" } << true;
        // The record holds "medium", yet medButton is not expected among the checked names,
        // because the volume group is hidden for this type.
        QTest::newRow("click2 hides the volume") << "click2" << "medium" << QStringList{ "click2Button" } << false;
        QTest::newRow("off hides the volume") << "off" << "low" << QStringList{ "offButton" } << false;
        // A type that matches no choice leaves the type group with nothing checked, and the volume
        // choices stay visible. An unknown volume likewise checks nothing in its own group.
        QTest::newRow("unknown type shows the volume") << "chirp" << "low" << QStringList{ "lowButton" } << true;
        QTest::newRow("unknown volume") << "beep" << "loud" << QStringList{ "beepButton" } << true;
    }

    void soundsShow()
    {
        QFETCH(QString, type);
        QFETCH(QString, volume);
        QFETCH(QStringList, checked);
        QFETCH(bool, volumeShown);
        auto *view = open<TQVSoundsView>({ { "system/config/soundType", type }, { "system/config/volume", volume } });
        QVERIFY(view);
        QCOMPARE(ScreenTest::namesWhere(view->typeGroup(), RadioGroup::CheckedRole)
                         + ScreenTest::namesWhere(view->volumeGroup(), RadioGroup::CheckedRole),
                 checked);
        const QStringList volumes = volumeShown ? QStringList{ "lowButton", "medButton", "highButton" } : QStringList();
        QCOMPARE(ScreenTest::namesWhere(view->volumeGroup(), RadioGroup::ShownRole), volumes);
        QCOMPARE(view->volumeGroup()->rowCount(), 3); // hidden choices keep their place
        // The four type choices show in each row, whatever the stored type is; just the volume
        // choices come and go.
        QCOMPARE(ScreenTest::namesWhere(view->typeGroup(), RadioGroup::ShownRole).size(), 4);
    }

    // A tap on a choice of either group: what the record holds then, whether
    // the volume choices show, and how often the volume group itself
    // reported a change.
    void soundsChoose_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("tap");
        QTest::addColumn<QStringList>("written"); // type, volume
        QTest::addColumn<bool>("volumeShown");
        QTest::addColumn<int>("volumeChanges");
        // Choosing beep sets the volume back to low, here from high. The volume group reports no
        // change for this, since its own choice was not tapped, so the expected count is 0.
        QTest::newRow("beep forces low") << "click" << "high" << "beepButton" << QStringList{ "beep", "low" }
                                         << true << 0;
        // Button names and stored values differ: click1Button writes "click" and medButton writes
        // "medium". Hiding the volume choices leaves the stored volume alone, even one that
        // matches no choice, as in the next row.
        QTest::newRow("click hides, volume kept") << "beep" << "high" << "click1Button"
                                                  << QStringList{ "click", "high" } << false << 0;
        QTest::newRow("off with an unknown volume") << "beep" << "loud" << "offButton"
                                                    << QStringList{ "off", "loud" } << false << 0;
        QTest::newRow("volume") << "beep" << "low" << "highButton" << QStringList{ "beep", "high" } << true << 1;
        QTest::newRow("volume with an unknown type") << "chirp" << "low" << "medButton"
                                                     << QStringList{ "chirp", "medium" } << true << 1;
    }

    void soundsChoose()
    {
        QFETCH(QString, type);
        QFETCH(QString, volume);
        QFETCH(QString, tap);
        QFETCH(QStringList, written);
        QFETCH(bool, volumeShown);
        QFETCH(int, volumeChanges);
        auto *view = open<TQVSoundsView>({ { "system/config/soundType", type }, { "system/config/volume", volume } });
        // Attached after opening, so that signals sent while the group is being filled from the
        // record are not counted.
        QSignalSpy volumeChange(view->volumeGroup(), &RadioGroup::change);
        // A name the type group does not know gives a negative index and is taken to belong to the
        // volume group, so rows need not say which group they tap.
        RadioGroup *group = view->typeGroup()->indexOf(tap) >= 0 ? view->typeGroup() : view->volumeGroup();
        group->chooseName(tap);
        QCOMPARE((QStringList{ Model::systemData->soundType(), Model::systemData->volume() }), written);
        QCOMPARE(ScreenTest::namesWhere(view->volumeGroup(), RadioGroup::ShownRole).size(), volumeShown ? 3 : 0);
        QCOMPARE(volumeChange.count(), volumeChanges);
        QVERIFY(view->viewHasChanges());
    }

    void soundsBackLabelComesFromTheBundle()
    {
        // The locale has to change before the screens are opened, because each label is read from
        // a screen built under it. The sounds screen follows the locale, while the humidity screen
        // is expected to say BACK even in French.
        Model::initLocale({ QStringLiteral("fr-FR") });
        Model::installTranslators();
        const QString sounds = open<TQVSoundsView>()->backButtonLabel();
        const QString humidity = open<TQVHumidityView>()->backButtonLabel();
        // English is restored before the first compare, because a failing QCOMPARE returns from
        // the function at once and would leave French in force for the tests that follow.
        Model::initLocale({ QStringLiteral("en-US") });
        Model::installTranslators();
        QCOMPARE(sounds, "RETOUR");
        QCOMPARE(humidity, "BACK");
        QCOMPARE(open<TQVSoundsView>()->backButtonLabel(), "BACK");
    }

    // --- Brightness -------------------------------------------------------

    void brightness_data()
    {
        // The editor runs from 30 to 100, and its lowest entry is labelled "30% / OFF". Stored
        // values below that, or absent ones, show as this entry but are not rewritten until a step
        // is pressed.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("press"); // "" for none
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("30") << "30" << "30% / OFF" << "" << "30" << "30% / OFF";
        QTest::newRow("0 stays until a step") << "0" << "30% / OFF" << "" << "0" << "30% / OFF";
        // The step counts from the entry shown, not from the stored number: 0 shows as 30, so one
        // step up writes 31 rather than 1.
        QTest::newRow("up from 0") << "0" << "30% / OFF" << "up" << "31" << "31%";
        QTest::newRow("down from 30 stays") << "30" << "30% / OFF" << "down" << "30" << "30% / OFF";
        QTest::newRow("up from 100 stays") << "100" << "100%" << "up" << "100" << "100%";
        QTest::newRow("75 down") << "75" << "75%" << "down" << "74" << "74%";
        // The null text makes brightness() pass an empty QVariant, so the value is absent rather
        // than empty. The record then reads back as an empty text, which compares equal to "".
        QTest::newRow("absent") << QString() << "30% / OFF" << "" << "" << "30% / OFF";
    }

    void brightness()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, press);
        QFETCH(QString, written);
        QFETCH(QString, shownAfter);
        auto *view = open<TQVBrightnessView>(
                { { "system/config/blight", stored.isNull() ? QVariant() : QVariant(stored) } });
        QVERIFY(view);
        // One entry per percent with both ends included: 100 - 30 + 1 = 71.
        QCOMPARE(view->setpointEditor()->dataProvider()->size(), 71);
        QCOMPARE(view->valueLabel(), shown);
        if (press == "up")
            view->setpointEditor()->stepUp();
        else if (press == "down")
            view->setpointEditor()->stepDown();
        QCOMPARE(Model::systemData->blight(), written);
        QCOMPARE(view->valueLabel(), shownAfter);
        // A press counts as a change even when it cannot move the value, as with down from 30 or
        // up from 100.
        QCOMPARE(view->viewHasChanges(), !press.isEmpty());
    }

    // --- Leaving the three settings screens -------------------------------

    void leavingSettings_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("top");
        QTest::addColumn<int>("writes");
        // Five rows for each of the three screens. Back, the device key and done all save an edit
        // with one signal; they differ in the screen they lead to. Without an edit nothing is
        // signalled.
        for (const QString screen : { "humidity", "sounds", "brightness" }) {
            QTest::addRow("%s: back after an edit", qPrintable(screen)) << screen << true << "back" << MENU << 1;
            QTest::addRow("%s: device back after an edit", qPrintable(screen)) << screen << true << "key" << MENU << 1;
            QTest::addRow("%s: done after an edit", qPrintable(screen)) << screen << true << "done" << HOME << 1;
            QTest::addRow("%s: back", qPrintable(screen)) << screen << false << "back" << MENU << 0;
            QTest::addRow("%s: done", qPrintable(screen)) << screen << false << "done" << HOME << 0;
        }
    }

    void leavingSettings()
    {
        QFETCH(QString, screen);
        QFETCH(bool, edit);
        QFETCH(QString, action);
        QFETCH(QString, top);
        QFETCH(int, writes);
        TQVView *view = nullptr;
        // The edit is kept for later because the record has to be captured between opening the
        // screen and editing it. Each lambda holds the pointer of its own type, as `view` offers
        // just the common base.
        std::function<void()> editOnce;
        if (screen == "humidity") {
            auto *humidity = open<TQVHumidityView>();
            editOnce = [humidity] { humidity->humidEditor()->stepUp(); };
            view = humidity;
        } else if (screen == "sounds") {
            auto *sounds = open<TQVSoundsView>();
            editOnce = [sounds] { sounds->typeGroup()->chooseName("click2Button"); };
            view = sounds;
        } else {
            auto *brightness = open<TQVBrightnessView>();
            // This needs a stored brightness that a step down can change. With 30 the step would
            // leave the record as it was, and the check that the edit took effect would fail.
            editOnce = [brightness] { brightness->setpointEditor()->stepDown(); };
            view = brightness;
        }
        // Comparing the whole record as XML text also catches a change to a value that the screen
        // should not touch.
        const QString before = TQVXml::write(Model::systemData->root());
        if (edit)
            editOnce();
        const QString edited = TQVXml::write(Model::systemData->root());
        // Confirms the row's premise first: the record differs after an edit and is identical
        // without one. Otherwise a count of 0 or 1 further down would prove little.
        QCOMPARE(edited != before, edit);

        // Created after the edit, so it counts just what leaving sends.
        QSignalSpy complete(Model::instance(), &Model::complete);
        if (action == "back")
            view->backClicked();
        else if (action == "done")
            view->doneClicked();
        else
            QVERIFY(m_navigator->backKey());
        QCOMPARE(this->top(), top);
        QCOMPARE(complete.count(), writes);
        // Back saves: the edit stays in the live record.
        QCOMPARE(TQVXml::write(Model::systemData->root()), edited);
    }

    // --- Reminders --------------------------------------------------------

    void reminders_data()
    {
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("service");
        QTest::addColumn<bool>("serviceShown");
        // The level labels are built whether or not the service reminder shows; just its
        // visibility depends on the service interval, where 0 and absent both hide it.
        QTest::newRow("both") << QVariantMap() << "1250 Hrs" << "30 Days" << true;
        QTest::newRow("interval 0") << QVariantMap{ { "system/dealer_config/serviceInterval", "0" } } << "1250 Hrs"
                                    << "30 Days" << false;
        QTest::newRow("no interval") << QVariantMap{ { "system/dealer_config/serviceInterval", QVariant() } }
                                     << "1250 Hrs" << "30 Days" << false;
        // The two levels treat absence differently: the filter label keeps an empty place before "
        // Hrs", while the service label falls back to 0.
        QTest::newRow("no levels") << QVariantMap{ { "status/filtrlvl", QVariant() }, { "status/servicelvl", QVariant() } }
                                   << " Hrs" << "0 Days" << true;
        QTest::newRow("no levels, hidden")
                << QVariantMap{ { "status/servicelvl", QVariant() }, { "system/dealer_config/serviceInterval", "0" } }
                << "1250 Hrs" << "0 Days" << false;
        // The service level is formatted as a number: 12.5 keeps its fraction, "30.0" loses the
        // needless one, and text that is no number gives "--".
        QTest::newRow("service level with a fraction") << QVariantMap{ { "status/servicelvl", "12.5" } } << "1250 Hrs"
                                                       << "12.5 Days" << true;
        QTest::newRow("whole service level") << QVariantMap{ { "status/servicelvl", "30.0" } } << "1250 Hrs"
                                             << "30 Days" << true;
        QTest::newRow("service level not a number") << QVariantMap{ { "status/servicelvl", "soon" } } << "1250 Hrs"
                                                    << "-- Days" << true;
    }

    void reminders()
    {
        QFETCH(QVariantMap, fixture);
        QFETCH(QString, filter);
        QFETCH(QString, service);
        QFETCH(bool, serviceShown);
        auto *view = open<TQVRemindersView>(fixture);
        QVERIFY(view);
        QCOMPARE(view->valueLabel(), filter);
        QCOMPARE(view->serviceValueLabel(), service);
        QCOMPARE(view->serviceReminderVisible(), serviceShown);
    }

    // --- Servicing dealer -------------------------------------------------

    void dealer_data()
    {
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QStringList>("lines");
        // The label is one text of six lines in fixed order, with the heading first and the web
        // address last.
        QTest::newRow("full block") << QVariantMap()
                                    << QStringList{ "For Service, Call:", "Northside Heating & Air", "12 Mill Road",
                                                    "Unit 4", "555-0142", "www.northside.example" };
        // A missing field leaves its line empty instead of closing the gap, so the lines after it
        // keep their places.
        QTest::newRow("no second street line")
                << QVariantMap{ { "system/dealer/street2", QVariant() } }
                << QStringList{ "For Service, Call:", "Northside Heating & Air", "12 Mill Road", "", "555-0142",
                                "www.northside.example" };
        QTest::newRow("no dealer") << QVariantMap{ { "system/dealer", QVariant() } }
                                   << QStringList{ "For Service, Call:", "", "", "", "", "" };
        // Markup in dealer data has to come through unchanged, neither interpreted nor stripped.
        QTest::newRow("markup stays text")
                << QVariantMap{ { "system/dealer/name", "<b>Acme</b>" }, { "system/dealer/url", "<a href=\"x\">x</a>" } }
                << QStringList{ "For Service, Call:", "<b>Acme</b>", "12 Mill Road", "Unit 4", "555-0142",
                                "<a href=\"x\">x</a>" };
    }

    void dealer()
    {
        QFETCH(QVariantMap, fixture);
        QFETCH(QStringList, lines);
        auto *view = open<TQVServiceView>(fixture);
        QVERIFY(view);
        // split() keeps empty parts by default, which the rows with missing fields rely on:
        // without a dealer there are still six parts, five of them empty.
        QCOMPARE(view->serviceLabel().split(QLatin1Char('\n')), lines);
    }

    void brandLogo_data()
    {
        // A QVariant column rather than a QString one, so that a row can tell an absent brand from
        // an empty one.
        QTest::addColumn<QVariant>("brand");
        QTest::addColumn<QString>("logo");
        // For these seven brands the image name equals the stored brand. Any new brand needs a row
        // here, since an unknown one such as "acme" gives no image at all.
        for (const QString &brand : { "brisdale", "hollowmere", "pennlock", "quarrow", "fernhaven", "orvik", "tollbeck" })
            QTest::newRow(qPrintable(brand)) << QVariant(brand) << brand;
        QTest::newRow("nologo") << QVariant("nologo") << "";
        QTest::newRow("empty") << QVariant("") << "";
        QTest::newRow("absent") << QVariant() << "";
        QTest::newRow("unknown brand") << QVariant("acme") << "";
    }

    void brandLogo()
    {
        QFETCH(QVariant, brand);
        QFETCH(QString, logo);
        QCOMPARE(open<TQVServiceView>({ { "system/profile/brand", brand } })->brandImage(), logo);
    }

    // --- About ------------------------------------------------------------

    void about_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QStringList>("lines");
        // The first line takes its version from the services, the second its name and firmware
        // from the system profile.
        QTest::newRow("1.6, Home, 4.00")
                << "1.6" << QVariantMap()
                << QStringList{ "My Tarsel Application v1.6", "\"Home\" Tarsel Thermostat Application v 4.00" };
        // The fixed wording stays when values are missing, so the expected text keeps the empty
        // quotes and the blank after the last "v".
        QTest::newRow("nothing known")
                << "" << QVariantMap{ { "system/profile/name", QVariant() }, { "system/profile/firmware", QVariant() } }
                << QStringList{ "My Tarsel Application v", "\"\" Tarsel Thermostat Application v " };
        // A firmware text without a dash is shown whole.
        QTest::newRow("firmware without a dash")
                << "2.0.1" << QVariantMap{ { "system/profile/firmware", "5.10" } }
                << QStringList{ "My Tarsel Application v2.0.1", "\"Home\" Tarsel Thermostat Application v 5.10" };
    }

    void about()
    {
        QFETCH(QString, label);
        QFETCH(QVariantMap, fixture);
        QFETCH(QStringList, lines);
        // Has to come before open(), which passes the services to the navigator ahead of creating
        // the screen.
        m_services.versionLabel = label;
        auto *view = open<TQVAboutView>(fixture);
        QVERIFY(view);
        QCOMPARE(view->versionLabel().split(QLatin1Char('\n')), lines);
        // Compared with the text table rather than a literal, so rewording the notice does not
        // break this test.
        QCOMPARE(view->copyrightLabel(), Model::text("about2"));
        QCOMPARE(view->logo(), "tqvLogo1");
    }

    void informationScreensLeave_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("top");
        QTest::newRow("back") << "back" << MENU;
        QTest::newRow("done") << "done" << HOME;
    }

    void informationScreensLeave()
    {
        QFETCH(QString, action);
        QFETCH(QString, top);
        // Created before the first screen opens, so its final count of 0 covers the opening and
        // leaving of all three screens.
        QSignalSpy complete(Model::instance(), &Model::complete);
        for (int screen = 0; screen < 3; ++screen) {
            // The casts give the branches one common type, which the conditional operator needs.
            // Just the chosen branch runs, so each pass opens a single screen on a new stack.
            TQVView *view = screen == 0 ? static_cast<TQVView *>(open<TQVRemindersView>())
                    : screen == 1       ? static_cast<TQVView *>(open<TQVServiceView>())
                                        : static_cast<TQVView *>(open<TQVAboutView>());
            if (action == "back")
                view->backClicked();
            else
                view->doneClicked();
            QCOMPARE(this->top(), top);
        }
        QCOMPARE(complete.count(), 0);
        QVERIFY(!Model::systemDataRestorePoint); // none of them takes a copy
    }
};

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is declared in a
// source file and not in a header.
QTEST_MAIN(TestSettingScreens)
#include "tst_settingscreens.moc"
