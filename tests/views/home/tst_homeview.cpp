/*
 * Exercises the home screen without a display: most tests run it on small XML documents in demo
 * mode, and the last group runs it against a local HTTP service. A test first fills the static
 * records of Model, through loadFixture() or loadFromService(), and only then calls show(),
 * because the screen reads those records while it is created. show() builds a navigator around the
 * screen and gives it a timer that fires by hand, while the model's clock reads a field of the
 * test object, so ageing and polling need no real waiting. Model is shared by the whole run, so
 * init() resets it and cleanup() drops the navigator. Pushes and pops take effect only when the
 * navigator flushes, so checks on the stack follow a flush() call.
 */
#include "components/alertpopupcontainer.h"
#include "components/choosermodel.h"
#include "components/tqvtimer.h"
#include "data/localstore.h"
#include "data/model.h"
#include "data/tqviduconfigdata.h"
#include "data/tqvoduconfigdata.h"
#include "data/tqvsystemdata.h"
#include "data/tqvsystemstatusdata.h"
#include "managers/mysolvanepopupmanager.h"
#include "net/mysolvanesession.h"
#include "mytarsel.h"
#include "screenlayout.h"
#include "standinprocess.h"
#include "views/base/screennavigator.h"
#include "views/home/tqvhomeview.h"
#include "views/base/tqvview.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <ctime>
#include <memory>

// The QML module is a static plugin, and this import ties it into the executable. Without it the
// layouts loaded from qrc:/qt/qml/MyTarsel in the layout tests could be missing.
Q_IMPORT_QML_PLUGIN(MyTarselPlugin)

using views::ScreenNavigator;
using views::TQVHomeView;

namespace {

// A refresh timer the test fires by hand.
class ManualTimer : public TQVTimer
{
public:
    using TQVTimer::TQVTimer;
    // Starts no real timer. It notes the interval and the active flag, which lets a test check
    // that the screen asked for polling and at which rate.
    void start(int msec) override
    {
        m_interval = msec;
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return m_interval; }
    // Emits only while active, as a running timer would. A test can therefore fire after the
    // screen has called stop() and expect no synchronisation; pollSyncsOnlyAgedData() ends that
    // way.
    void fire()
    {
        if (m_active)
            emit timeout();
    }

private:
    bool m_active = false;
    int m_interval = 0;
};

// The screen with its update() in reach: the layout's bindings and the
// model's signals run it again and again on the same data.
class UpdatableHomeView : public TQVHomeView
{
public:
    using TQVHomeView::TQVHomeView;
    // show() registers this subclass under the home screen's kind, which is what makes the
    // downcasts in chooserCells() valid.
    void updateAgain() { update(); }
};

// The fields of the small system and status documents the screen is shown
// on; a test row overrides some of them.
QVariantMap fixtureDefaults()
{
    // Keys of both documents share one flat map. Day 2 and period 2 select the one program entry
    // in systemXml(), so by default the screen shows the scheduled 62/85 and not the held 68/74;
    // the two pairs differ so that a test can tell which source was used. An empty "otmr" stands
    // for a hold without an end time.
    return {
        { "units", "f" },        { "mode", "heat" },     { "fan", "auto" },      { "hold", "off" },
        { "otmr", "" },          { "cfgpgm", "on" },     { "cfgzoning", "off" }, { "zonesused", "1" },
        { "brand", "" },         { "cfgtype", "heatcool" }, { "timeFormat", "12" }, { "oat", "68" },
        { "rt", "70.6" },        { "rh", "45" },         { "day", "2" },         { "period", "2" },
        { "heaticon", "off" },   { "coolicon", "off" },  { "fanicon", "off" },
        { "timestamp", "2014-08-04T14:51:33Z" },
    };
}

// The first arg() call fills %1 to %9 in one pass. The chained call then fills the lowest markers
// left, %10 with "cfgpgm" and %11 with "units", so a new marker must keep this numbering in step.
// Values go in unescaped and must hold no XML markup characters. Only zone 1 has set points and a
// program; zones 2 and 3 have just a name and a hold flag.
QString systemXml(const QVariantMap &f)
{
    // Zone 1 holds at 68/74; its Monday day period is 62/85.
    return QStringLiteral(R"(<system>
  <profile><brand>%1</brand></profile>
  <config>
    <mode>%2</mode><fan>%3</fan><timeFormat>%4</timeFormat>
    <zones>
      <zone id="1"><name>Living Room</name><hold>%5</hold><otmr>%6</otmr><htsp>68</htsp><clsp>74</clsp>
        <program><day id="2"><period id="2"><time>09:00</time><htsp>62</htsp><clsp>85</clsp></period></day></program>
      </zone>
      <zone id="2"><name>Bedrooms</name><hold>off</hold></zone>
      <zone id="3"><name>Den</name><hold>off</hold></zone>
    </zones>
  </config>
  <dealer_config>
    <cfgtype>%7</cfgtype><cfgzoning>%8</cfgzoning><zonesused>%9</zonesused><cfgpgm>%10</cfgpgm>
    <cfgem>%11</cfgem><cfgdead>2</cfgdead>
  </dealer_config>
</system>)")
            .arg(f["brand"].toString(), f["mode"].toString(), f["fan"].toString(), f["timeFormat"].toString(),
                 f["hold"].toString(), f["otmr"].toString(), f["cfgtype"].toString(),
                 f["cfgzoning"].toString(), f["zonesused"].toString())
            .arg(f["cfgpgm"].toString(), f["units"].toString());
}

// Zone 2 gets no status entry, and zone 3 always reads 65, which zonePick() uses to see that the
// reading follows the chosen zone. Day and period sit here and not in the system document, so
// losing the status record also loses the scheduled set points. Values are inserted unescaped here
// too.
QString statusXml(const QVariantMap &f)
{
    return QStringLiteral(R"(<status>
  <timestamp>%1</timestamp><oat>%2</oat><rh>%3</rh><day>%4</day>
  <zones>
    <zone id="1"><enabled>on</enabled><period>%5</period><rt>%6</rt>
      <heaticon>%7</heaticon><coolicon>%8</coolicon><fanicon>%9</fanicon></zone>
    <zone id="3"><enabled>on</enabled><period>2</period><rt>65</rt></zone>
  </zones>
</status>)")
            .arg(f["timestamp"].toString(), f["oat"].toString(), f["rh"].toString(), f["day"].toString(),
                 f["period"].toString(), f["rt"].toString(), f["heaticon"].toString(),
                 f["coolicon"].toString(), f["fanicon"].toString());
}

// Locations "Home" (systems "Upstairs", "Downstairs", ...) and then "Cabin", "Barn", ...
QString locationsXml(int locations, int systemsAtHome)
{
    // Three names each, so neither count passed in may exceed 3: at() requires a valid index.
    static const QStringList locationNames = { "Home", "Cabin", "Barn" };
    static const QStringList systemNames = { "Upstairs", "Downstairs", "Attic" };
    QString text = QStringLiteral("<locations xmlns:atom=\"http://www.w3.org/2005/Atom\">");
    for (int l = 0; l < locations; ++l) {
        text += QStringLiteral("<location><atom:link rel=\"self\" href=\"https://x.example/l%1\" title=\"%2\"/><systems>")
                        .arg(l)
                        .arg(locationNames.at(l));
        // Only location 0 honours systemsAtHome; each other location gets exactly one system,
        // named after it. With 2 locations and 2 systems the result is Home with Upstairs and
        // Downstairs, then Cabin with "Cabin System".
        for (int s = 0; s < (l == 0 ? systemsAtHome : 1); ++s)
            text += QStringLiteral("<system><atom:link rel=\"self\" href=\"https://x.example/s%1%2\" title=\"%3\"/></system>")
                            .arg(l)
                            .arg(s)
                            .arg(l == 0 ? systemNames.at(s) : locationNames.at(l) + " System");
        text += QStringLiteral("</systems></location>");
    }
    return text + QStringLiteral("</locations>");
}

const QString USER = QStringLiteral("home@example.com");
const QString PASSWORD = QStringLiteral("Home-2024!");

} // namespace

// The home screen, headless: what update() shows, the hold toggle, the
// poll, the pending action, the drop-down, the chooser and the pushes; then
// its synchronisations against the stand-in service.
class TestHomeView : public QObject
{
    Q_OBJECT

    QDateTime m_now;
    // Holds the screen under test. The raw pointer that show() returns should be used only until
    // the next show() or the end of the test, because both replace or drop this navigator.
    std::unique_ptr<ScreenNavigator> m_navigator;
    // Started by the first test that needs the service and then kept for the rest of the run;
    // startStandin() resets it on each use.
    std::unique_ptr<StandinProcess> m_standin;
    // A guarded pointer, because the timer is created with a parent object and can be destroyed
    // together with a screen that leaves the stack. Tests that leave the screen look at it before
    // they flush.
    QPointer<ManualTimer> m_timer;
    // The layouts read the tablet flag from the application object.
    std::unique_ptr<MyTarsel> m_application;

    // The documents of a fixture, in demo mode: writes and loads complete
    // within the call that starts them.
    void loadFixture(const QVariantMap &overrides = {}, int locations = 1, int systemsAtHome = 1)
    {
        QVariantMap f = fixtureDefaults();
        // Overrides win over the defaults. A key that neither template reads is accepted without a
        // word and changes nothing, so a misspelt key in a test row shows up only as an unexpected
        // default on the screen.
        for (auto it = overrides.begin(); it != overrides.end(); ++it)
            f.insert(it.key(), it.value());
        Model::demoMode = true;
        Model::locationsData = TQVDataPtr::create(locationsXml(locations, systemsAtHome));
        Model::systemData = TQVSystemDataPtr::create(systemXml(f));
        Model::systemStatusData = TQVSystemStatusDataPtr::create(statusXml(f));
        // No fixture key reaches these two records; they are bare root elements, present so that
        // the model holds all five documents after a load.
        Model::systemIduConfigData = TQVIduConfigDataPtr::create(QStringLiteral("<idu_config/>"));
        Model::systemOduConfigData = TQVOduConfigDataPtr::create(QStringLiteral("<odu_config/>"));
    }

    // A navigator whose first screen is the home screen, as the sign-in's replace leaves it.
    TQVHomeView *show()
    {
        // Needs the model's records in place first, since the screen is created, and shows its
        // data, before this returns. The result is null if the first screen is not a home screen.
        m_navigator = std::make_unique<ScreenNavigator>(nullptr);
        views::ScreenServices services;
        // Each timer the screen asks for comes from here. The cast of refreshTimer() further down
        // relies on this factory, and on the services being set before setFirstView() creates the
        // screen.
        services.timerFactory = [](QObject *parent) -> TQVTimer * { return new ManualTimer(parent); };
        m_navigator->setServices(services);
        m_navigator->registerScreen<UpdatableHomeView>(QStringLiteral("TQVHomeView"), QUrl());
        // The screens that can follow are plain views without a layout, so a push is judged by its
        // kind and data alone and no real menu or set point screen has to be built. The last kind
        // is the target of the sign-out in leftDuringASyncStaysQuiet().
        for (const QString &kind : { TQVHomeView::MENU_VIEW, TQVHomeView::MODE_VIEW, TQVHomeView::FAN_VIEW,
                                     TQVHomeView::SETPOINT_VIEW, QStringLiteral("LoginViewScrolling") })
            m_navigator->registerScreen<views::TQVView>(kind, QUrl());
        m_navigator->setFirstView(QStringLiteral("TQVHomeView"));
        auto *home = qobject_cast<TQVHomeView *>(m_navigator->activeView());
        // Kept so that tests can fire the poll by hand and see whether the screen has stopped it.
        if (home)
            m_timer = static_cast<ManualTimer *>(home->refreshTimer());
        return home;
    }

    bool startStandin()
    {
        // Starting a process is slow compared with a reset, so one process serves all tests of the
        // last group. A failed start returns false, and the caller's QVERIFY then ends the test.
        if (!m_standin) {
            m_standin = std::make_unique<StandinProcess>(QStringLiteral(MYTARSEL_SOURCE_DIR "/tests/views/home/data"));
            if (!m_standin->start())
                return false;
        }
        MySolvaneSession::apiURL = m_standin->baseUrl();
        return m_standin->reset();
    }

    // Signs in and loads the first system of the stand-in's account, with
    // the configuration read done, so that writes carry its ETag.
    bool loadFromService()
    {
        // Returns false at the first step that fails or times out, so callers wrap it in QVERIFY.
        // It takes the place of loadFixture() and, like it, has to run before show().
        if (!startStandin() || !ScreenTest::signIn(m_standin->baseUrl(), USER, PASSWORD))
            return false;
        // The spy is connected before the load starts, so the signal cannot slip by unseen.
        QSignalSpy complete(Model::instance(), &Model::complete);
        Model::initData();
        if (!complete.wait(5000))
            return false;
        // "complete" alone does not tell that the configuration read has ended, hence this second
        // wait. Without it the first write could go out without the If-Match header that
        // holdIsWrittenAtOnce() expects.
        return QTest::qWaitFor([] { return bool(Model::lastSyncCall); }, 5000);
    }

    // Returns true at once if nothing is loading, so a test that means to cover a running request
    // checks isLoading() beforehand. The limit of 10 seconds is longer than that of a plain load
    // because the failure tests let a request be refused several times before the screen gives up.
    static bool waitUntilNotLoading(TQVHomeView *home)
    {
        return QTest::qWaitFor([home] { return !home->isLoading(); }, 10000);
    }

    // An empty string means that no pop-up is open, so comparing the result with QString() asserts
    // that the screen stayed quiet.
    static QString popupText()
    {
        AlertPopupContainer *popup = MySolvanePopupManager::shownPopup();
        return popup ? popup->titleLabelText() : QString();
    }

    // "fixture" holds the overrides for loadFixture(), and "expected" maps property names of the
    // screen to their values. A row lists just the properties that matter to it, so an unlisted
    // property is not checked there.
    static void addDisplayColumns()
    {
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QVariantMap>("expected");
    }

private slots:
    void initTestCase()
    {
        ScreenTest::initTestCase();
        LocalStore::instance()->preload({ Model::LOCAL_STORAGE_API_URL });
        Model::saveLocalItem(Model::LOCAL_STORAGE_API_URL, QString());
        // The lambda reads m_now at each call, so assigning a new value to the field moves the
        // model's time at once. All ages in these tests are made this way.
        Model::setClock([this] { return m_now; });
        m_application = std::make_unique<MyTarsel>(nullptr);
    }

    void init()
    {
        // Each test starts from the same moment, whatever an earlier one added to the clock.
        m_now = QDateTime(QDate(2024, 3, 4), QTime(12, 0));
        // Demo mode without a load: nothing expires.
        ScreenTest::resetModelState();
    }

    // Runs after each data row, also after a failed one, so the next row starts without an old
    // screen still listening to the model.
    void cleanup()
    {
        m_navigator.reset();
        Model::demoMode = true; // no service calls from what a test left behind
    }

    void cleanupTestCase()
    {
        // The installed clock captures this object, so it is taken out before the object goes away
        // at the end of main().
        Model::setClock(nullptr);
        m_application.reset();
    }

    // --- What update() shows ----------------------------------------------

    void display_data()
    {
        addDisplayColumns();
        // The baseline that the other rows vary. In Fahrenheit the reading is rounded to whole
        // degrees, 70.6 to "71". Both scheduled set points have a text, but in heat mode only the
        // heat button is enabled and only the heat label visible.
        QTest::newRow("F, schedule") << QVariantMap() << QVariantMap{
            { "locationText", "Home" }, { "systemText", "Upstairs" }, { "titleText", "" },
            { "backButtonVisible", false }, { "doneButtonVisible", false }, { "zoneButtonVisible", false },
            { "oatText", "68\u00B0" }, { "iatText", "71" }, { "indoorTempGap", -5 },
            { "modeText", "HEAT" }, { "fanText", "AUTO" }, { "activityText", "DAY" }, { "activityVisible", true },
            { "heatText", "62\u00B0" }, { "coolText", "85\u00B0" }, { "holdButtonLabel", "HOLD" },
            { "holdButtonEnabled", true }, { "holdButtonVisible", true }, { "heatButtonEnabled", true },
            { "heatLabelVisible", true }, { "coolButtonEnabled", false }, { "coolLabelVisible", false },
            { "humidityText", "45% Humidity" }, { "heatIconVisible", false }, { "brandImage", "" } };
        // Readings convert to tenths, set points to the nearest half degree. 70 F is 21.11 C and
        // shows as "21.1", while the set point 62 F is 16.67 C and shows as "16.5", and 85 F is
        // 29.44 C and shows as "29.5". Auto mode enables both set point buttons.
        QTest::newRow("C, schedule") << QVariantMap{ { "units", "c" }, { "mode", "auto" }, { "rt", "70" } }
                                     << QVariantMap{ { "iatText", "21.1" }, { "indoorTempGap", -12 },
                                                     { "oatText", "20.0\u00B0" }, { "heatText", "16.5\u00B0" },
                                                     { "coolText", "29.5\u00B0" }, { "modeText", "AUTO" },
                                                     { "heatButtonEnabled", true }, { "coolButtonEnabled", true },
                                                     { "coolLabelVisible", true } };
        // The end time is rounded up to a quarter hour: 14:07 is nearer to 14:00 but shows as
        // 2:15PM. During a hold the set points come from the hold, 68/74, and no longer from the
        // program.
        QTest::newRow("hold until, 12-hour") << QVariantMap{ { "hold", "on" }, { "otmr", "14:07" } }
                                             << QVariantMap{ { "activityText", "HOLD UNTIL 2:15PM" },
                                                             { "holdButtonLabel", "RESUME" },
                                                             { "heatText", "68\u00B0" }, { "coolText", "74\u00B0" } };
        QTest::newRow("hold until, 24-hour")
                << QVariantMap{ { "hold", "on" }, { "otmr", "14:07" }, { "timeFormat", "24" } }
                << QVariantMap{ { "activityText", "HOLD UNTIL 14:15" } };
        // A time already on a quarter hour is not moved on to the next one, and the 12-hour form
        // drops the leading zero.
        QTest::newRow("hold until a quarter hour")
                << QVariantMap{ { "hold", "on" }, { "otmr", "06:45" } }
                << QVariantMap{ { "activityText", "HOLD UNTIL 6:45AM" } };
        QTest::newRow("hold without end") << QVariantMap{ { "hold", "on" } }
                                          << QVariantMap{ { "activityText", "HOLD" }, { "holdButtonLabel", "RESUME" } };
        // A hold whose end cannot be parsed is shown like one without an end, not as an error.
        QTest::newRow("hold with an unreadable end") << QVariantMap{ { "hold", "on" }, { "otmr", "later" } }
                                                     << QVariantMap{ { "activityText", "HOLD" } };
        QTest::newRow("C, hold") << QVariantMap{ { "units", "c" }, { "hold", "on" } }
                                 << QVariantMap{ { "heatText", "20.0\u00B0" }, { "coolText", "23.5\u00B0" } };
        // Mode off wins over a hold: the zone is on hold here, yet the button reads HOLD and is
        // disabled, and the activity reads OFF. The heat and fan icons still follow the status
        // document.
        QTest::newRow("mode off")
                << QVariantMap{ { "mode", "off" }, { "hold", "on" }, { "heaticon", "on" }, { "fanicon", "on" } }
                << QVariantMap{ { "modeText", "OFF" }, { "activityText", "OFF" }, { "holdButtonLabel", "HOLD" },
                                { "holdButtonEnabled", false }, { "heatText", "" }, { "coolText", "" },
                                { "heatButtonEnabled", false }, { "coolButtonEnabled", false },
                                { "heatIconVisible", true }, { "coolIconVisible", false }, { "fanIconVisible", true } };
        // Without programming there is no schedule to fall back on, so the hold set points 68/74
        // are shown although the zone's hold flag is "off". The button carries the RESUME label
        // but is hidden.
        QTest::newRow("programming off")
                << QVariantMap{ { "cfgpgm", "off" } }
                << QVariantMap{ { "holdButtonVisible", false }, { "activityVisible", false },
                                { "holdButtonLabel", "RESUME" }, { "heatText", "68\u00B0" }, { "coolText", "74\u00B0" } };
        // The activity name comes from the period, so an unknown period gives the general
        // "SCHEDULE". The set points keep their degree sign behind the dashes, unlike a missing
        // temperature reading, which is a bare "--".
        QTest::newRow("period unknown") << QVariantMap{ { "period", "0" } }
                                        << QVariantMap{ { "activityText", "SCHEDULE" }, { "heatText", "--\u00B0" },
                                                        { "coolText", "--\u00B0" }, { "holdButtonLabel", "HOLD" } };
        // The period alone is enough for the name "DAY", but finding set points in the program
        // takes both day and period.
        QTest::newRow("day unknown") << QVariantMap{ { "day", "0" } }
                                     << QVariantMap{ { "activityText", "DAY" }, { "heatText", "--\u00B0" } };
        // "high" stands here for a fan speed; the screen tells only auto, on and off apart.
        QTest::newRow("fan high") << QVariantMap{ { "fan", "high" } } << QVariantMap{ { "fanText", "ON" } };
        QTest::newRow("fan off") << QVariantMap{ { "fan", "off" } } << QVariantMap{ { "fanText", "OFF" } };
        QTest::newRow("fan AUTO") << QVariantMap{ { "fan", "AUTO" } } << QVariantMap{ { "fanText", "AUTO" } };
        QTest::newRow("no readings") << QVariantMap{ { "rh", "" }, { "oat", "" }, { "rt", "" } }
                                     << QVariantMap{ { "humidityText", "--% Humidity" }, { "oatText", "--" },
                                                     { "iatText", "--" } };
        // The equipment type limits the buttons even in auto mode, which would otherwise enable
        // both.
        QTest::newRow("cooling only") << QVariantMap{ { "cfgtype", "cool" }, { "mode", "auto" } }
                                      << QVariantMap{ { "heatButtonEnabled", false }, { "heatLabelVisible", false },
                                                      { "coolButtonEnabled", true }, { "coolLabelVisible", true } };
        QTest::newRow("heating only, emergency heat")
                << QVariantMap{ { "cfgtype", "heat" }, { "mode", "eheat" } }
                << QVariantMap{ { "modeText", "EMERGENCY HEAT" }, { "heatButtonEnabled", true },
                                { "coolButtonEnabled", false } };
        QTest::newRow("heat-pump system cooling")
                << QVariantMap{ { "mode", "cool" }, { "coolicon", "on" } }
                << QVariantMap{ { "heatButtonEnabled", false }, { "coolButtonEnabled", true },
                                { "coolIconVisible", true } };
        QTest::newRow("zoning") << QVariantMap{ { "cfgzoning", "on" }, { "zonesused", "2" } }
                                << QVariantMap{ { "zoneButtonVisible", true }, { "zoneButtonLabel", "Living Room" } };
    }

    void display()
    {
        QFETCH(QVariantMap, fixture);
        QFETCH(QVariantMap, expected);
        loadFixture(fixture);
        TQVHomeView *home = show();
        QVERIFY(home);
        QCOMPARE(home->currentState(), "default");
        ScreenTest::compareProperties(home, expected);
    }

    void brandLogo_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("logo");
        // Each listed brand is its own logo name. The rows after the loop show that a brand
        // outside the list, an empty one and one in another letter case all give no logo, so the
        // match is exact.
        for (const QString &brand : TQVHomeView::BRAND_LOGOS)
            QTest::newRow(qPrintable(brand)) << brand << brand;
        QTest::newRow("default") << "default" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("other letter case") << "Brisdale" << "";
    }

    void brandLogo()
    {
        QFETCH(QString, brand);
        QFETCH(QString, logo);
        loadFixture({ { "brand", brand } });
        QCOMPARE(show()->brandImage(), logo);
    }

    void zoneIndexIsChecked_data()
    {
        QTest::addColumn<QString>("zoning");
        QTest::addColumn<QString>("zonesUsed");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("shown");
        // Zone 3 is selected in each row. It survives only with zoning on and at least 3 zones in
        // use; with 2 in use the screen falls back to zone 1.
        QTest::newRow("zoning off") << "off" << "3" << 3 << 1;
        QTest::newRow("above the zones in use") << "on" << "2" << 3 << 1;
        QTest::newRow("within the zones in use") << "on" << "3" << 3 << 3;
    }

    void zoneIndexIsChecked()
    {
        QFETCH(QString, zoning);
        QFETCH(QString, zonesUsed);
        QFETCH(int, selected);
        QFETCH(int, shown);
        loadFixture({ { "cfgzoning", zoning }, { "zonesused", zonesUsed } });
        Model::setZoneIndex(selected);
        TQVHomeView *home = show();
        // The screen corrects the index in the model itself and not just its own display, so later
        // reads and writes elsewhere use the zone that is shown.
        QCOMPARE(Model::zoneIndex(), shown);
        QCOMPARE(home->zoneButtonLabel(), Model::systemData->getZoneName(shown));
    }

    // Records missing after a failed load: a reload of the system shown
    // keeps what the screen showed; after a change of location or system
    // the screen shows the selection, "--" for what it cannot read and the
    // controls that need the records disabled. The next load brings it back.
    void updateWithMissingRecords_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("system");
        QTest::addColumn<bool>("systemLoaded");
        QTest::addColumn<QVariantMap>("expected");
        // The system record is still there, so the renamed zone shows. The outside temperature and
        // the scheduled set point depend on the missing status and are simply left as they were.
        QTest::newRow("reload of the system shown, status missing")
                << 0 << 0 << true
                << QVariantMap{ { "zoneButtonLabel", "Hall" }, { "oatText", "68\u00B0" },
                                { "heatText", "62\u00B0" }, { "holdButtonEnabled", true } };
        QTest::newRow("reload of the system shown, nothing loaded")
                << 0 << 0 << false
                << QVariantMap{ { "locationText", "Home" }, { "systemText", "Upstairs" },
                                { "oatText", "68\u00B0" }, { "modeText", "HEAT" },
                                { "holdButtonEnabled", true } };
        // With another location selected, the old readings would belong to the wrong place, so
        // they are blanked instead of kept. The names still come from the list of locations, which
        // a failed load leaves intact.
        QTest::newRow("another location, nothing loaded")
                << 1 << 0 << false
                << QVariantMap{ { "locationText", "Cabin" }, { "systemText", "Cabin System" },
                                { "currentLocationLabel",
                                  Model::text("locationMenu.locationFormat").replace("{0}", "Cabin") },
                                { "currentSystemLabel",
                                  Model::text("locationMenu.systemFormat").replace("{0}", "Cabin System") },
                                { "zoneButtonVisible", false }, { "oatText", "--" }, { "iatText", "--" },
                                { "modeText", "--" }, { "fanText", "--" }, { "activityText", "--" },
                                { "heatText", "--" }, { "coolText", "--" }, { "humidityText", "--% Humidity" },
                                { "heatIconVisible", false }, { "brandImage", "" },
                                { "statusTimeLabel", "--" }, { "statusTimeVisible", true },
                                { "holdButtonLabel", "HOLD" }, { "holdButtonEnabled", false },
                                { "heatButtonEnabled", false }, { "coolButtonEnabled", false },
                                { "modeButtonEnabled", false }, { "fanButtonEnabled", false } };
        // Fields are judged one by one: mode and zone name come from the system record that is
        // present, while the readings need the status. The set point is "--" with a degree sign
        // because day and period are unknown, and for the same reason the hold button is disabled
        // while heat and mode stay enabled.
        QTest::newRow("another system, status missing")
                << 0 << 1 << true
                << QVariantMap{ { "systemText", "Downstairs" }, { "zoneButtonLabel", "Hall" },
                                { "modeText", "HEAT" }, { "oatText", "--" }, { "iatText", "--" },
                                { "activityText", "--" }, { "heatText", "--\u00B0" },
                                { "humidityText", "--% Humidity" }, { "statusTimeLabel", "--" },
                                { "holdButtonEnabled", false }, { "heatButtonEnabled", true },
                                { "modeButtonEnabled", true } };
    }

    void updateWithMissingRecords()
    {
        QFETCH(int, location);
        QFETCH(int, system);
        QFETCH(bool, systemLoaded);
        QFETCH(QVariantMap, expected);
        loadFixture({ { "heaticon", "on" }, { "brand", "orvik" } }, 2, 2);
        TQVHomeView *home = show();
        // A name that differs from the fixture's shows which fields are read again: "Hall" can
        // only appear if update() went back to the system record after the first display.
        Model::systemData->setZoneName(1, QStringLiteral("Hall"));
        // What a failed load leaves: the selection changed, the records gone.
        Model::setLocationIndex(location);
        Model::setSystemIndex(system);
        Model::systemStatusData.reset();
        if (!systemLoaded)
            Model::systemData.reset();
        home->headerClicked(); // any update
        QCOMPARE(home->currentState(), "location");
        ScreenTest::compareProperties(home, expected);

        loadFixture({}, 2, 2); // the next load
        // The drop-down is open at this point, so the first tap closes it and the second opens it
        // again. Each tap updates the screen, and the status time is then checked with the
        // drop-down open.
        home->headerClicked();
        home->headerClicked();
        QCOMPARE(home->oatText(), "68\u00B0");
        QCOMPARE(home->statusTimeLabel(), "Aug 4, 3:51PM BST");
        QVERIFY(home->holdButtonEnabled());
        QVERIFY(home->modeButtonEnabled());
    }

    // A tap on a control that needs the missing records does nothing.
    void controlsWithoutRecordsDoNothing()
    {
        // Auto mode would enable both set point buttons if the records were there, so it is the
        // missing records, not the mode, that make the taps below do nothing.
        loadFixture({ { "mode", "auto" } }, 2);
        TQVHomeView *home = show();
        Model::setLocationIndex(1);
        Model::systemData.reset();
        Model::systemStatusData.reset();
        home->headerClicked();
        // Invoked by name, so the result is false, and the test fails, if the screen has no such
        // invokable method. The calls bypass the layout and its enabled flags, which means the
        // handlers themselves must check for the records.
        for (const char *tap : { "modeClicked", "fanClicked", "heatClicked", "coolClicked", "holdClicked" })
            QVERIFY(QMetaObject::invokeMethod(home, tap));
        m_navigator->flush();
        QCOMPARE(m_navigator->depth(), 1);
        // Leaving the screen stops the poll, so a timer that still runs shows that no tap began a
        // push.
        QVERIFY(m_timer->isActive());
        home->setupClicked(); // the setup menu (and its sign-out) needs none
        m_navigator->flush();
        QCOMPARE(m_navigator->topKind(), TQVHomeView::MENU_VIEW);
    }

    // --- Hold ---------------------------------------------------------------

    void holdToggle_data()
    {
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QStringList>("hold"); // hold, until, heat, cool after the tap
        QTest::addColumn<int>("syncs");
        QTest::addColumn<QString>("activity");
        // HOLD copies the set points of the running period into the hold, so 62/85 replace the old
        // 68/74, and leaves the end time empty.
        QTest::newRow("HOLD at the period's set points")
                << QVariantMap() << QStringList{ "on", "", "62", "85" } << 1 << "HOLD";
        // RESUME clears the flag and the end time but leaves the hold set points 68/74 in the
        // record; the screen goes back to the name of the period.
        QTest::newRow("RESUME") << QVariantMap{ { "hold", "on" }, { "otmr", "14:07" } }
                                << QStringList{ "off", "", "68", "74" } << 1 << "DAY";
        // Period 3 has no program: a hold starts at 60 and 85, as on the set point screen.
        QTest::newRow("HOLD, no set points for the period")
                << QVariantMap{ { "period", "3" } } << QStringList{ "on", "", "60", "85" } << 1 << "HOLD";
        // Without a known period or day there is nothing to take set points from, so the tap
        // changes no field and starts no write.
        QTest::newRow("HOLD, period unknown") << QVariantMap{ { "period", "0" } }
                                              << QStringList{ "off", "", "68", "74" } << 0 << "SCHEDULE";
        QTest::newRow("HOLD, day unknown") << QVariantMap{ { "day", "0" } }
                                           << QStringList{ "off", "", "68", "74" } << 0 << "DAY";
    }

    void holdToggle()
    {
        QFETCH(QVariantMap, fixture);
        QFETCH(QStringList, hold);
        QFETCH(int, syncs);
        QFETCH(QString, activity);
        loadFixture(fixture);
        TQVHomeView *home = show();
        QSignalSpy complete(Model::instance(), &Model::complete);
        // In demo mode the write finishes within this call, so the record, the number of
        // "complete" signals and the screen's state can be checked without waiting.
        home->holdClicked();
        const TQVSystemDataPtr system = Model::systemData;
        QCOMPARE(QStringList({ system->getZoneHold(1), system->getZoneHoldTime(1),
                               system->getZoneHoldHeatSetPoint(1), system->getZoneHoldCoolSetPoint(1) }),
                 hold);
        QCOMPARE(complete.size(), syncs);
        QCOMPARE(home->activityText(), activity);
        QCOMPARE(home->currentState(), "default");
    }

    void holdIsIgnoredWithModeOff()
    {
        loadFixture({ { "mode", "off" } });
        TQVHomeView *home = show();
        QSignalSpy complete(Model::instance(), &Model::complete);
        // The handler is called directly, past the disabled button, and must refuse by itself.
        home->holdClicked();
        QCOMPARE(Model::systemData->getZoneHold(1), "off");
        QCOMPARE(complete.size(), 0);
    }

    // --- Poll and creation ---------------------------------------------------

    void creationSyncsStaleData_data()
    {
        QTest::addColumn<int>("age"); // ms since the last load; -1: none
        QTest::addColumn<int>("syncs");
        // Data is stale only when older than 5000 ms; exactly 5000 is still fresh. Without an
        // earlier load there is no age to judge, and creation starts no synchronisation.
        QTest::newRow("6000 ms") << 6000 << 1;
        QTest::newRow("5000 ms") << 5000 << 0;
        QTest::newRow("3000 ms") << 3000 << 0;
        QTest::newRow("no load yet") << -1 << 0;
    }

    void creationSyncsStaleData()
    {
        QFETCH(int, age);
        QFETCH(int, syncs);
        loadFixture();
        if (age >= 0)
            Model::lastSync = m_now.addMSecs(-age);
        // The synchronisation runs while the screen is created, so the spy has to exist before
        // show().
        QSignalSpy complete(Model::instance(), &Model::complete);
        TQVHomeView *home = show();
        QCOMPARE(complete.size(), syncs);
        QCOMPARE(home->currentState(), "default");
        QCOMPARE(home->nextAction(), QString());
        QCOMPARE(home->getAnalyticsData().title(), "Home");
    }

    void pollSyncsOnlyAgedData()
    {
        loadFixture();
        // Starting at an age of 1000 ms, the next 4000 ms lead to exactly 5000, which the poll
        // leaves alone. One more millisecond makes it 5001, and the same timer shot synchronises.
        Model::lastSync = m_now.addMSecs(-1000);
        TQVHomeView *home = show();
        QVERIFY(m_timer);
        QVERIFY(m_timer->isActive());
        QCOMPARE(m_timer->interval(), Model::DATA_POLLING_INTERVAL);
        QSignalSpy complete(Model::instance(), &Model::complete);

        m_now = m_now.addMSecs(4000); // 5000 ms since the load
        m_timer->fire();
        QCOMPARE(complete.size(), 0);

        m_now = m_now.addMSecs(1);
        m_timer->fire();
        QCOMPARE(complete.size(), 1);
        QCOMPARE(home->currentState(), "default");

        // Covered by another screen: the poll is over for this screen.
        home->setupClicked();
        // The screen stops its timer in the tap itself, before the navigator has flushed the push.
        QVERIFY(!m_timer->isActive());
        m_timer->fire();
        QCOMPARE(complete.size(), 1);
    }

    void backgroundTapWithStaleDataSyncsFirst()
    {
        loadFixture();
        TQVHomeView *home = show();
        home->headerClicked();
        QCOMPARE(home->currentState(), "location");
        Model::lastSync = m_now.addMSecs(-6000);
        QSignalSpy complete(Model::instance(), &Model::complete);
        // The tap should close the drop-down, but the data is 6000 ms old, so the screen
        // synchronises first and closes it afterwards. The empty nextAction() shows that the step
        // put off meanwhile has been carried out and cleared.
        home->backgroundClicked();
        QCOMPARE(complete.size(), 1);
        QCOMPARE(home->currentState(), "default");
        QCOMPARE(home->nextAction(), QString());
    }

    // --- Navigation -------------------------------------------------------------

    void pushes_data()
    {
        QTest::addColumn<QByteArray>("tap");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("mode");
        QTest::newRow("setup") << QByteArray("setupClicked") << "TQVMenuView" << "";
        QTest::newRow("mode") << QByteArray("modeClicked") << "TQVModeView" << "";
        QTest::newRow("fan") << QByteArray("fanClicked") << "TQVFanView" << "";
        QTest::newRow("heat") << QByteArray("heatClicked") << "TQVSetpointView" << "heat";
        QTest::newRow("cool") << QByteArray("coolClicked") << "TQVSetpointView" << "cool";
    }

    void pushes()
    {
        QFETCH(QByteArray, tap);
        QFETCH(QString, kind);
        QFETCH(QString, mode);
        // Auto mode is needed for the heat and cool rows: in the fixture's heat mode the cool
        // button is disabled and would push nothing.
        loadFixture({ { "mode", "auto" } });
        TQVHomeView *home = show();
        QVERIFY(QMetaObject::invokeMethod(home, tap.constData()));
        // Looked at before flush(), because the flush drops the covered screen and its timer may
        // go with it.
        QVERIFY(!m_timer->isActive());
        m_navigator->flush();
        QCOMPARE(m_navigator->depth(), 2);
        QCOMPARE(m_navigator->topKind(), kind);
        const views::ScreenDataPtr data = m_navigator->topData();
        // A push without data and one with an empty object both pass for the first three rows; the
        // set point rows must carry exactly one field, the mode.
        const QVariantMap expected = mode.isEmpty() ? QVariantMap() : QVariantMap{ { "mode", mode } };
        QCOMPARE(data ? data->fields() : QVariantMap(), expected);
    }

    void disabledSetPointButtonPushesNothing()
    {
        loadFixture({ { "mode", "off" } });
        TQVHomeView *home = show();
        // Called directly, so the handlers have to check the mode themselves and not rely on the
        // layout's disabled buttons.
        home->heatClicked();
        home->coolClicked();
        m_navigator->flush();
        QCOMPARE(m_navigator->depth(), 1);
        QVERIFY(m_timer->isActive());
    }

    void backKeyRestoresOnlyWithoutPendingEdits_data()
    {
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QString>("name");
        QTest::newRow("nothing pending") << false << "Living Room";
        QTest::newRow("edits pending") << true << "Hall";
    }

    void backKeyRestoresOnlyWithoutPendingEdits()
    {
        QFETCH(bool, pending);
        QFETCH(QString, name);
        loadFixture();
        show(); // takes the restore copy
        // Renamed after show() has taken its copy, so the copy still says "Living Room". With
        // nothing pending the back key puts the copy back; with edits pending it leaves "Hall", so
        // that unsent changes are not lost.
        Model::systemData->setZoneName(1, QStringLiteral("Hall"));
        Model::setSystemHasChanges(pending);
        QVERIFY(!m_navigator->backKey()); // the first screen: the platform's own back follows
        QCOMPARE(Model::systemData->getZoneName(1), name);
    }

    // --- Drop-down --------------------------------------------------------------

    void dropDownEntries_data()
    {
        QTest::addColumn<int>("locations");
        QTest::addColumn<int>("systems");
        QTest::addColumn<bool>("locationEntry");
        QTest::addColumn<bool>("systemEntry");
        // An entry appears only where there is something to choose, that is, from two locations or
        // two systems on. The labels are filled in even while their entry is hidden.
        QTest::newRow("one location, one system") << 1 << 1 << false << false;
        QTest::newRow("three locations") << 3 << 1 << true << false;
        QTest::newRow("two systems") << 1 << 2 << false << true;
    }

    void dropDownEntries()
    {
        QFETCH(int, locations);
        QFETCH(int, systems);
        QFETCH(bool, locationEntry);
        QFETCH(bool, systemEntry);
        loadFixture({}, locations, systems);
        TQVHomeView *home = show();
        QVERIFY(!home->statusPopupVisible());
        home->headerClicked();
        QVERIFY(home->statusPopupVisible());
        QCOMPARE(home->currentLocationVisible(), locationEntry);
        QCOMPARE(home->currentSystemVisible(), systemEntry);
        QVERIFY(home->currentLocationLabel().contains("Home"));
        QVERIFY(home->currentSystemLabel().contains("Upstairs"));
        QVERIFY(home->statusTimeVisible());
        home->headerClicked();
        QCOMPARE(home->currentState(), "default");
    }

    void statusTime_data()
    {
        QTest::addColumn<QString>("timestamp");
        QTest::addColumn<QString>("timeFormat");
        QTest::addColumn<QString>("label"); // "": hidden
        // The test runs in Europe/London: an hour ahead of UTC in August.
        QTest::newRow("24-hour") << "2014-08-04T14:51:33Z" << "24" << "Aug 4, 15:51 BST";
        // Seconds are dropped and, unlike the end of a hold, the minutes are not rounded: 14:51:33
        // UTC becomes 3:51PM. The January row has no summer time, so 09:05 at five hours behind
        // UTC gives 14:05 GMT.
        QTest::newRow("12-hour") << "2014-08-04T14:51:33Z" << "12" << "Aug 4, 3:51PM BST";
        QTest::newRow("with an offset") << "2014-01-04T09:05:00-05:00" << "24" << "Jan 4, 14:05 GMT";
        QTest::newRow("empty") << "" << "24" << "";
        QTest::newRow("unreadable") << "yesterday" << "24" << "";
    }

    void statusTime()
    {
        QFETCH(QString, timestamp);
        QFETCH(QString, timeFormat);
        QFETCH(QString, label);
        loadFixture({ { "timestamp", timestamp }, { "timeFormat", timeFormat } });
        TQVHomeView *home = show();
        home->headerClicked();
        QCOMPARE(home->statusTimeVisible(), !label.isEmpty());
        if (!label.isEmpty())
            QCOMPARE(home->statusTimeLabel(), label);
    }

    // --- Chooser ----------------------------------------------------------------

    void chooserCells_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QVariantList>("indices");
        QTest::addColumn<QString>("locationText");
        QTest::addColumn<QString>("systemText");
        // The value behind a cell is the index the model expects: locations and systems count from
        // 0, zones from 1. While a location is being chosen the header drops the location name and
        // shows the prompt in the system's place.
        QTest::newRow("locations") << QByteArray("currentLocationClicked") << "locations"
                                   << QStringList{ "Home", "Cabin", "Barn" } << QVariantList{ 0, 1, 2 } << ""
                                   << "Select a Location";
        QTest::newRow("systems") << QByteArray("currentSystemClicked") << "systems"
                                 << QStringList{ "Upstairs", "Downstairs" } << QVariantList{ 0, 1 } << "Home"
                                 << "Select a System";
        QTest::newRow("zones") << QByteArray("zoneClicked") << "zones"
                               << QStringList{ "Living Room", "Bedrooms", "Den" } << QVariantList{ 1, 2, 3 }
                               << "Home" << "Upstairs";
    }

    void chooserCells()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, mode);
        QFETCH(QStringList, labels);
        QFETCH(QVariantList, indices);
        QFETCH(QString, locationText);
        QFETCH(QString, systemText);
        loadFixture({ { "cfgzoning", "on" }, { "zonesused", "3" } }, 3, 2);
        TQVHomeView *home = show();
        // The location and system entries sit in the drop-down, so it has to be open first; the
        // zone button is on the screen itself.
        if (entry != "zoneClicked")
            home->headerClicked();
        QVERIFY(QMetaObject::invokeMethod(home, entry.constData()));
        QCOMPARE(home->currentState(), "targetSelection");
        QCOMPARE(home->targetSelectionMode(), mode);
        ChooserModel *chooser = home->targetList();
        QStringList shownLabels;
        QVariantList shownIndices;
        for (const ChooserModel::Item &cell : chooser->items()) {
            shownLabels.append(cell.label);
            shownIndices.append(cell.value);
        }
        QCOMPARE(shownLabels, labels);
        QCOMPARE(shownIndices, indices);
        QCOMPARE(home->locationText(), locationText);
        QCOMPARE(home->systemText(), systemText);

        // The grid pads the cells to whole rows and a page; the real ones keep their places.
        chooser->setColumnCount(2);
        chooser->setPageRowCount(3);
        // Two columns by three rows make a page of 6 cells. With at most 3 real choices, cell 5 is
        // blank in every row of the test and must be disabled.
        QCOMPARE(chooser->rowCount(), 6);
        QCOMPARE(chooser->value(0, "label").toString(), labels.first());
        QCOMPARE(chooser->value(0, "value"), indices.first());
        QVERIFY(!chooser->value(5, "enabled").toBool());

        // Another update of the screen with the same data moves no row.
        QSignalSpy reset(chooser, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(chooser, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(chooser, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(chooser, &QAbstractItemModel::dataChanged);
        QSignalSpy display(home, &TQVHomeView::displayChanged);
        static_cast<UpdatableHomeView *>(home)->updateAgain();
        static_cast<UpdatableHomeView *>(home)->updateAgain();
        QCOMPARE(display.count(), 2);
        QCOMPARE(reset.count() + inserted.count() + removed.count() + changed.count(), 0);

        // Valid cells are 0 to 5 here. The blank cell 5 and the positions -1 and 6 outside the
        // list must leave the chooser open.
        home->targetListClicked(5); // a blank cell picks nothing
        home->targetListClicked(-1);
        home->targetListClicked(6);
        QCOMPARE(home->currentState(), "targetSelection");
    }

    void zonePick()
    {
        loadFixture({ { "cfgzoning", "on" }, { "zonesused", "3" } });
        TQVHomeView *home = show();
        home->zoneClicked();
        // The argument is a position in the list, not a zone number: position 2 carries the value
        // 3. The reading of 65 then shows that the status of the new zone is used, and the list is
        // emptied once the chooser closes.
        home->targetListClicked(2); // "Den", zone 3
        QCOMPARE(Model::zoneIndex(), 3);
        QCOMPARE(home->currentState(), "default");
        QCOMPARE(home->zoneButtonLabel(), "Den");
        QCOMPARE(home->iatText(), "65");
        QVERIFY(home->targetList()->items().isEmpty());
    }

    void zoneButtonClosesAnotherChooser()
    {
        loadFixture({ { "cfgzoning", "on" }, { "zonesused", "3" } }, 2);
        TQVHomeView *home = show();
        home->headerClicked();
        home->currentLocationClicked();
        QCOMPARE(home->targetSelectionMode(), "locations");
        // With the location chooser open, the zone button acts as a way out: it returns to the
        // default state and does not switch to the zones.
        home->zoneClicked();
        QCOMPARE(home->currentState(), "default");
    }

    void locationPick_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("loads");
        QTest::addColumn<QString>("locationText");
        // Picking what is already selected closes the chooser without a load. Another location
        // starts exactly one, which in demo mode has ended when the click returns.
        QTest::newRow("the selected one") << 0 << 0 << "Home";
        QTest::newRow("another one") << 1 << 1 << "Cabin";
    }

    void locationPick()
    {
        QFETCH(int, index);
        QFETCH(int, loads);
        QFETCH(QString, locationText);
        loadFixture({}, 2);
        TQVHomeView *home = show();
        home->headerClicked();
        home->currentLocationClicked();
        QSignalSpy complete(Model::instance(), &Model::complete);
        home->targetListClicked(index);
        QCOMPARE(complete.size(), loads);
        QCOMPARE(Model::locationIndex(), index);
        QCOMPARE(home->currentState(), "default");
        QCOMPARE(home->locationText(), locationText);
    }

    // --- The layout ---------------------------------------------------------------

    // The layout binds to the screen and hands taps (and assistive
    // technology's press action) back to it.
    void layout()
    {
        loadFixture({ { "cfgzoning", "on" }, { "zonesused", "3" }, { "brand", "orvik" } }, 2);
        TQVHomeView *home = show();
        ScreenLayout layout(QUrl(QStringLiteral("qrc:/qt/qml/MyTarsel/views/home/TQVHomeViewPage.qml")), home);
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        // Looks the item up anew at each use, because the drop-down and the chooser come and go; a
        // pointer kept from an earlier state could be stale. It gives null for an item that is not
        // there, which the QTRY_VERIFY checks below wait for.
        const auto item = [&](const char *name) { return layout.item(QLatin1String(name)); };
        // A QVERIFY inside a lambda leaves only the lambda: a failed tap is recorded, but the test
        // runs on to its next check.
        const auto tap = [&](QQuickItem *target) { QVERIFY(ScreenTest::tap(target)); };

        QCOMPARE(item("locationLabel")->property("text").toString(), "Home");
        QCOMPARE(item("heatLabel")->property("text").toString(), "62\u00B0");
        QCOMPARE(item("iatLabel")->findChild<QQuickItem *>("label1")->property("text").toString(), "71");
        QCOMPARE(item("brandImage")->property("picture").toString(), "orvik");
        QVERIFY(!item("coolLabel")->isVisible());

        // Tap and press must do the same. The tap sets the hold, and the press through the
        // accessibility interface takes it off again.
        tap(item("holdButton"));
        QCOMPARE(Model::systemData->getZoneHold(1), "on");
        QCOMPARE(item("holdButton")->property("text").toString(), "RESUME");
        QVERIFY(ScreenTest::press(item("holdButton")));
        QCOMPARE(Model::systemData->getZoneHold(1), "off");

        tap(item("headerGroup"));
        QTRY_VERIFY(item("statusPopup"));
        QVERIFY(item("statusTimeButton")->isVisible());
        QVERIFY(!item("currentSystemButton")->isVisible());
        tap(item("currentLocationButton"));
        QTRY_VERIFY(item("targetList"));
        QCOMPARE(home->targetSelectionMode(), "locations");
        // From the chooser the header leads back to the drop-down, and only the next tap closes
        // it.
        tap(item("headerGroup"));
        QTRY_VERIFY(item("statusPopup"));
        tap(item("headerGroup"));
        QTRY_VERIFY(!item("statusPopup"));
        // The arrow under the drop-down closes it, by a tap or a press.
        for (const bool byPress : { false, true }) {
            tap(item("headerGroup"));
            QTRY_VERIFY(item("statusPopup"));
            QQuickItem *close = item("closeDropDownButton");
            QVERIFY(close);
            if (byPress)
                QVERIFY(ScreenTest::press(close));
            else
                tap(close);
            QTRY_VERIFY(!item("statusPopup"));
        }

        tap(item("zoneButton"));
        QTRY_VERIFY(item("targetList"));
        QCOMPARE(home->targetList()->rowCount(), 6); // three zones and the padding of a 2 by 3 page
        QQuickItem *grid = item("dataGroup");
        QVERIFY(grid);
        // Waits for the 6 cells and the repeater, since the cells need not exist as soon as the
        // list does. Position 2 is the third cell, which holds "Den", zone 3.
        QTRY_COMPARE(grid->childItems().size(), 7); // the cells and the repeater
        tap(grid->childItems().at(2)); // the third zone
        QCOMPARE(Model::zoneIndex(), 3);
        QTRY_VERIFY(!item("targetList"));
        QCOMPARE(item("zoneButton")->property("text").toString(), "Den");
    }


    // Every text and control has room of its own, from the smallest window
    // the application allows to a tablet's, upright and sideways, with the
    // longest texts the screen shows (a hold time, a zone name, a Celsius
    // temperature) and without the zone button.
    void layoutFits_data()
    {
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        // 494 is the border between phone and tablet, so 494 by 494 is the smallest tablet. Adding
        // a size here adds two rows to the test.
        const QList<QSize> sizes = { { 320, 320 }, { 320, 400 }, { 360, 640 }, { 640, 360 },
                                     { 494, 494 }, { 800, 1280 }, { 1280, 800 } };
        // Combines what takes the most room: a hold with an end time, Celsius values with a
        // decimal, the zone button, a logo and two activity icons. The longer translations are
        // tried on the smallest window only, where space runs out first.
        const QVariantMap zonedHold = { { "cfgzoning", "on" }, { "zonesused", "3" }, { "hold", "on" },
                                        { "otmr", "14:07" }, { "units", "c" }, { "mode", "auto" },
                                        { "fanicon", "on" }, { "heaticon", "on" }, { "brand", "hollowmere" } };
        for (const QSize &size : sizes) {
            const QByteArray name = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
            QTest::newRow(name + " zoned, hold, C") << zonedHold << size << "en-US";
            QTest::newRow(name + " heat only, F") << QVariantMap{ { "cfgtype", "heat" }, { "brand", "orvik" } } << size
                                                  << "en-US";
        }
        // Longer texts.
        QTest::newRow("320x320 zoned, hold, C, Spanish") << zonedHold << sizes.first() << "es-ES";
        QTest::newRow("320x320 zoned, hold, C, French") << zonedHold << sizes.first() << "fr-FR";
    }

    void layoutFits()
    {
        QFETCH(QVariantMap, fixture);
        QFETCH(QSize, size);
        QFETCH(QString, language);
        loadFixture(fixture);
        // The language is set before show() and the layout, so both are created with its texts.
        Model::initLocale({ language });
        Model::installTranslators();
        ScreenLayout layout(QUrl(QStringLiteral("qrc:/qt/qml/MyTarsel/views/home/TQVHomeViewPage.qml")), show(), size);
        // English is put back before the first check, because a failing check returns at once and
        // would otherwise leave the language in place for the tests that follow. The layout keeps
        // the texts it was created with.
        Model::initLocale({ QStringLiteral("en-US") });
        Model::installTranslators();
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        // Both sides must reach 494. A window of 640 by 360 is wide enough but too low, so it
        // counts as a phone.
        QCOMPARE(layout.root()->property("tablet").toBool(), size.width() >= 494 && size.height() >= 494);
        QVERIFY_LAYOUT_FITS(layout.root(), size);
    }

    // Assistive technology reads every text the screen shows, a caption and
    // its reading as one item, and no control's name tells a set point that
    // the screen hides.
    void layoutSpeaks_data()
    {
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QStringList>("spoken");
        // The screen has a cool set point of 85 here, but heat mode hides it, so the spoken name
        // must say "--"; otherwise assistive technology would tell what sighted users cannot see.
        QTest::newRow("heat, cool ruled out") << QVariantMap{ { "heaticon", "on" }, { "fanicon", "on" } }
                                              << QStringList{ "OUTSIDE 68\u00B0", "INSIDE 71", "HEAT", "FAN AUTO", "DAY",
                                                              "Heat set point 62\u00B0", "Cool set point --", "Heating" };
        QTest::newRow("cool") << QVariantMap{ { "mode", "cool" }, { "coolicon", "on" }, { "brand", "quarrow" } }
                              << QStringList{ "Cool set point 85\u00B0", "Heat set point --", "Cooling", "Quarrow" };
        // The activity icons follow the status in every mode.
        QTest::newRow("off, heating") << QVariantMap{ { "mode", "off" }, { "heaticon", "on" } }
                                      << QStringList{ "OFF", "Heat set point --", "Cool set point --", "Heating" };
    }

    void layoutSpeaks()
    {
        QFETCH(QVariantMap, fixture);
        QFETCH(QStringList, spoken);
        loadFixture(fixture);
        ScreenLayout layout(QUrl(QStringLiteral("qrc:/qt/qml/MyTarsel/views/home/TQVHomeViewPage.qml")), show());
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        QVERIFY_TEXTS_EXPOSED(layout.root());
        QVERIFY_NAMES_SHOWN(layout.root());
        QStringList names;
        // Gathers the names of the whole accessible tree. The test then asks only that each
        // expected name is among them, so further names do no harm, and a failure message lists
        // all that were found.
        for (QAccessibleInterface *node : ScreenTest::accessibleNodes(layout.window()))
            names << node->text(QAccessible::Name);
        for (const QString &name : spoken)
            QVERIFY2(names.contains(name), qPrintable(name + " not among " + names.join('|')));
    }

    // The layout's own texts follow the language of the texts bundle.
    void layoutTextsFollowTheLanguage()
    {
        loadFixture();
        Model::initLocale({ QStringLiteral("fr-FR") });
        Model::installTranslators();
        ScreenLayout layout(QUrl(QStringLiteral("qrc:/qt/qml/MyTarsel/views/home/TQVHomeViewPage.qml")), show());
        // As in layoutFits(), English returns before the first check. The French texts expected
        // below were taken over while the layout was built.
        Model::initLocale({ QStringLiteral("en-US") });
        Model::installTranslators();
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        QCOMPARE(layout.item("insideCaption")->property("text").toString(), QStringLiteral("INT\u00C9RIEUR"));
        QCOMPARE(layout.item("setupButton")->property("text").toString(), QStringLiteral("R\u00C9GLAGES"));
    }

    // --- Against the service ----------------------------------------------------

    void holdIsWrittenAtOnce()
    {
        QVERIFY(loadFromService());
        TQVHomeView *home = show();
        QCOMPARE(home->activityText(), "DAY");
        // Drops the requests of the initial load, so the list read below holds only what the tap
        // caused.
        QVERIFY(m_standin->clearRequests());
        home->holdClicked();
        // Unlike in demo mode, the write is still under way when the tap returns.
        QVERIFY(home->isLoading());
        QVERIFY(waitUntilNotLoading(home));
        const QList<StandinRequest> writes = m_standin->requests("POST", "/systems/SYSA/config");
        QCOMPARE(writes.size(), 1);
        // The tag comes from the configuration read that loadFromService() waited for; it ties the
        // write to the version the edit was based on.
        QCOMPARE(writes.first().header("If-Match"), QByteArray("\"7\""));
        QVERIFY(writes.first().form.value("data").contains("<hold>on</hold>"));
        QCOMPARE(home->holdButtonLabel(), "RESUME");
        QCOMPARE(popupText(), QString());
    }

    void failedSyncOpensOnePopup()
    {
        QVERIFY(loadFromService());
        TQVHomeView *home = show();
        // One refusal is not enough to fail: a request is repeated, and a refused write is seen to
        // go out 4 times in unsentEditsGoOutBeforeTheChooser(). However many attempts fail, the
        // user gets a single pop-up.
        QVERIFY(m_standin->failNext("GET", "/systems/SYSA", 4, 500));
        QSignalSpy popups(MySolvanePopupManager::instance(), &MySolvanePopupManager::popupChanged);
        home->statusTimeClicked();
        QVERIFY(waitUntilNotLoading(home));
        QCOMPARE(home->currentState(), "default");
        QCOMPARE(popupText(), Model::text("error2"));
        QCOMPARE(MySolvanePopupManager::shownPopup()->closeButtonLabel(), Model::text("ok"));
        QCOMPARE(popups.size(), 1);
    }

    void unsentEditsGoOutBeforeTheChooser_data()
    {
        QTest::addColumn<bool>("writeFails");
        QTest::addColumn<int>("expiredBy"); // ms past the expiry when the write ends
        // The chooser opens in all three rows. A refused write adds a pop-up but does not hold the
        // user back, whether the data is still fresh or has expired by then.
        QTest::newRow("written") << false << 0;
        QTest::newRow("refused, data fresh") << true << 0;
        QTest::newRow("refused, data expired") << true << 1000;
    }

    void unsentEditsGoOutBeforeTheChooser()
    {
        QFETCH(bool, writeFails);
        QFETCH(int, expiredBy);
        QVERIFY(loadFromService());
        TQVHomeView *home = show();
        // Edits the model still holds, e.g. from a write that failed before.
        Model::systemData->setZoneName(1, QStringLiteral("Hall"));
        Model::setSystemHasChanges(true);
        if (writeFails)
            QVERIFY(m_standin->failNext("POST", "/systems/SYSA/config", 4, 500));
        QVERIFY(m_standin->clearRequests());
        home->currentSystemClicked(); // from the drop-down
        QVERIFY(home->isLoading());
        QCOMPARE(home->nextAction(), "chooseSystem");
        // The clock moves while the write is under way, so the data was fresh at the tap and, in
        // the last row, is 1000 ms past its expiry when the write ends. In the other rows nothing
        // is added.
        m_now = m_now.addMSecs(expiredBy ? Model::DATA_EXPIRATION + expiredBy : 0);
        QVERIFY(waitUntilNotLoading(home));
        QCOMPARE(m_standin->requests("POST", "/systems/SYSA/config").size(), writeFails ? 4 : 1);
        QCOMPARE(home->currentState(), "targetSelection");
        QCOMPARE(home->targetSelectionMode(), "systems");
        QCOMPARE(popupText(), writeFails ? Model::text("error2") : QString());
        QCOMPARE(home->nextAction(), QString());
    }

    void failedSystemChangeLeavesTheScreenUsable()
    {
        QVERIFY(loadFromService());
        TQVHomeView *home = show();
        home->headerClicked();
        home->currentSystemClicked();
        // Set up after the initial load and just before the pick, so that only the load of the
        // newly chosen system is refused.
        QVERIFY(m_standin->failNext("GET", "/systems/SYSB", 4, 500));
        home->targetListClicked(1); // "Downstairs"
        QVERIFY(home->isLoading());
        QVERIFY(waitUntilNotLoading(home));
        QCOMPARE(home->currentState(), "default");
        QCOMPARE(popupText(), Model::text("error2"));
        // The selection is not taken back after the failure: the new system stays selected, and
        // the screen returns to its default state, from which the user can try again or choose
        // another.
        QCOMPARE(Model::systemIndex(), 1);
    }

    void systemChangeShowsTheNewSystem()
    {
        QVERIFY(loadFromService());
        TQVHomeView *home = show();
        home->headerClicked();
        home->currentLocationClicked();
        home->targetListClicked(1); // "Cabin"
        QVERIFY(waitUntilNotLoading(home));
        QCOMPARE(home->locationText(), "Cabin");
        QCOMPARE(home->systemText(), "Lodge");
        QCOMPARE(home->zoneButtonLabel(), "Zone C");
        QCOMPARE(popupText(), QString());
    }

    void menuKeyDuringASync()
    {
        QVERIFY(loadFromService());
        TQVHomeView *home = show();
        // Holds the answer back for a second, so the menu key surely arrives while the
        // synchronisation runs. Leaving the screen must not wait for it.
        QVERIFY(m_standin->delayNext("GET", "/systems/SYSA", 1, 1000));
        home->statusTimeClicked();
        QVERIFY(home->isLoading());
        m_navigator->menuKey();
        QVERIFY(!m_timer->isActive());
        m_navigator->flush();
        QCOMPARE(m_navigator->topKind(), "TQVMenuView");
    }

    // Left while a synchronisation or a load runs, the screen sliding out
    // opens no pop-up and asks the stack for nothing when that ends.
    void leftDuringASyncStaysQuiet_data()
    {
        QTest::addColumn<bool>("systemChange");
        QTest::addColumn<QStringList>("stack");
        QTest::newRow("menu key, the reload fails") << false << QStringList{ "TQVHomeView", "TQVMenuView" };
        QTest::newRow("signed out, the system load fails") << true << QStringList{ "LoginViewScrolling" };
    }

    void leftDuringASyncStaysQuiet()
    {
        QFETCH(bool, systemChange);
        QFETCH(QStringList, stack);
        QVERIFY(loadFromService());
        TQVHomeView *home = show();
        // The item that shows it keeps it until its exit transition ends.
        auto slide = std::make_unique<QQuickItem>();
        home->setItem(slide.get());
        // As parent, the item keeps the screen alive after the navigator has let go of it. Without
        // that the screen could be gone before the failure arrives, and the test would pass
        // without having tried anything.
        home->setParent(slide.get());
        QSignalSpy failed(Model::instance(), &Model::error);
        if (systemChange) {
            QVERIFY(m_standin->failNext("GET", "/systems/SYSB", 4, 500));
            home->headerClicked();
            home->currentSystemClicked();
            home->targetListClicked(1); // "Downstairs"
            QVERIFY(home->isLoading());
            // What the application's sign-out does.
            m_navigator->popToFirstView();
            // Both changes fall into one flush, so the stack ends with the sign-in screen alone,
            // with no menu or home screen below it.
            m_navigator->replaceView(QStringLiteral("LoginViewScrolling"));
        } else {
            QVERIFY(m_standin->failNext("GET", "/systems/SYSA", 4, 500));
            home->statusTimeClicked();
            QVERIFY(home->isLoading());
            m_navigator->menuKey();
        }
        m_navigator->flush();
        // The model still reports the failure; it is the screen that must ignore it. The flush
        // after this wait would carry out whatever change the screen might have asked for in
        // response, so the stack is compared only then.
        QVERIFY(failed.wait(10000));
        m_navigator->flush();
        QCOMPARE(m_navigator->kinds(), stack);
        QCOMPARE(popupText(), QString());
    }
};

// Written out instead of using QTEST_MAIN, because the time zone has to be fixed before the
// application object exists and before any time is converted.
int main(int argc, char **argv)
{
    // Status times are shown in the device zone: fix it.
    qputenv("TZ", "Europe/London");
    // Makes the C library read the changed variable. Without a fixed zone the labels expected in
    // statusTime(), such as "Aug 4, 15:51 BST", would depend on the machine running the test.
    tzset();
    QGuiApplication app(argc, argv);
    TestHomeView test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_homeview.moc"
