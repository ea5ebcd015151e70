/*
 * Drives the setup menu and the Wi-Fi menu as plain objects on a real navigator, with no layout
 * loaded. A test loads the system record, opens the stack, calls the handlers a layout would call,
 * flushes the navigator and then reads which kind is on top. That order matters: the record has to
 * be in Model before the menu opens, and the stack is read only after a flush. Model and the
 * session are shared by the whole process, so init() and cleanup() put Model back around every
 * test and data row.
 */
#include "components/alertpopupcontainer.h"
#include "managers/mysolvanepopupmanager.h"
#include "data/localstore.h"
#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "../../components/manualtimer.h"
#include "net/mysolvanesession.h"
#include "recordfixtures.h"
#include "screenlayout.h"
#include "setupstack.h"
#include "standinprocess.h"

#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace views;

namespace {

// Copies of the stack's inline statics; the header defines those earlier in this translation unit,
// so they are initialised before these.
const QString HOME = SetupStack::HOME;
const QString MENU = SetupStack::MENU;
const QString DEAD_ADDRESS = QStringLiteral("https://127.0.0.1:9");
const QString USER = QStringLiteral("homeowner@example.com");
const QString PASSWORD = QStringLiteral("Tarsel-2024!");

// Built on the source directory fixed at compile time, so the tests find their data from any
// working directory.
QString fixture(const QString &name)
{
    return QStringLiteral(MYTARSEL_SOURCE_DIR "/tests/views/setup/data/") + name;
}

} // namespace

// The setup menu and the Wi-Fi menu, headless: the tiles by the system
// record, their taps, the hidden press on a clock the test drives, the empty
// return object and the sign-out, in demo mode and against the stand-in.
class TestMenuView : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    // Declared after the clock and so destroyed before it: screens left on the stack go while the
    // clock that made their timers still exists.
    SetupStack m_stack;
    // Null except in signOutSignedIn(), the one test that needs a server to answer.
    std::unique_ptr<StandinProcess> m_standin;

    // Reads the file afresh on each call, then overwrites single texts by path, such as
    // dealer_config/cfgpgm. Changes therefore never add up from one call to the next.
    void loadRecords(const QVariantMap &changes = {})
    {
        Model::systemData = RecordFixtures::load<TQVSystemData>(fixture(QStringLiteral("menu_system.xml")));
        for (auto it = changes.begin(); it != changes.end(); ++it)
            RecordFixtures::setText(Model::systemData, it.key(), it.value().toString());
    }

    // Home with the menu pushed over it.
    TQVMenuView *openMenu(const ScreenDataPtr &data = {})
    {
        // The cast gives null when the stack did not open or another screen is on top, so callers
        // verify the result before using it.
        return qobject_cast<TQVMenuView *>(m_stack.open({ MENU }, data));
    }

    // Leaves a remembered user behind as an earlier sign-in would. The remember flag is stored as
    // the text "true" or "false", not as a bool.
    void storeUser(const QString &remember)
    {
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, USER);
        Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, PASSWORD);
        Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, remember);
    }

private slots:
    void initTestCase()
    {
        ScreenTest::initTestCase();
        LocalStore::instance()->preload({ Model::LOCAL_STORAGE_USERNAME, Model::LOCAL_STORAGE_PASSWORD,
                                          Model::LOCAL_STORAGE_REMEMBER, Model::LOCAL_STORAGE_API_URL });
        // open() hands these services to each navigator it creates, so setting the factory once,
        // before the first open(), puts every screen's timers on the manual clock.
        m_stack.services.timerFactory = m_clock.factory();
    }

    // Qt Test runs this before every data row as well, so a row that changes or drops the record
    // does not affect the next one. The reset comes before the load, so the test starts with the
    // record loaded here.
    void init()
    {
        ScreenTest::resetModelState();
        MySolvaneSession::apiURL = DEAD_ADDRESS;
        loadRecords();
    }

    // Runs after a failed test too. The stack goes first, so no screen is still alive when the
    // records it may read are reset.
    void cleanup()
    {
        m_stack.reset();
        ScreenTest::resetModelState();
    }

    void tiles_data()
    {
        QTest::addColumn<bool>("noRecord");
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("zoneLabel");

        // Listed in the order of the tile model, because the comparison in tiles() is between
        // lists and checks order as well as content.
        const QStringList all{ "zoneButton",  "wifiButton",      "schedulesButton", "humidityButton", "serviceButton",
                               "soundButton", "remindersButton", "aboutButton",     "logoutButton" };
        // Takes one name out and keeps the order of the rest. A misspelled name would remove
        // nothing and make its row fail.
        auto without = [all](const QString &name) {
            QStringList names = all;
            names.removeOne(name);
            return names;
        };
        QTest::newRow("zoning, programming, heat and cool") << false << QVariantMap() << all << "Zones";
        QTest::newRow("no programming") << false << QVariantMap{ { "dealer_config/cfgpgm", "off" } }
                                        << without("schedulesButton") << "Zones";
        // The heating type alone hides humidity here, and the next row brings it back by only
        // switching cfghumid on, so both values together decide.
        QTest::newRow("heat only without humidifier") << false << QVariantMap{ { "dealer_config/cfgtype", "heat" } }
                                                      << without("humidityButton") << "Zones";
        QTest::newRow("heat only with humidifier")
                << false << QVariantMap{ { "dealer_config/cfgtype", "heat" }, { "dealer_config/cfghumid", "on" } }
                << all << "Zones";
        // Cooling needs no humidifier for the humidity tile: cfghumid is left as the fixture has
        // it and all nine tiles show.
        QTest::newRow("cool only dehumidifies") << false << QVariantMap{ { "dealer_config/cfgtype", "cool" } } << all
                                                << "Zones";
        // Turning zoning off hides nothing; the zone tile stays and only its label changes.
        QTest::newRow("no zoning") << false << QVariantMap{ { "dealer_config/cfgzoning", "off" } } << all
                                   << "Screen";
        // Without a record the two tiles that depend on it, schedules and humidity, are hidden,
        // and the zone tile is labelled as if there were no zoning.
        QTest::newRow("no system record")
                << true << QVariantMap() << QStringList{ "zoneButton", "wifiButton", "serviceButton", "soundButton",
                                                         "remindersButton", "aboutButton", "logoutButton" }
                << "Screen";
    }

    void tiles()
    {
        QFETCH(bool, noRecord);
        QFETCH(QVariantMap, changes);
        QFETCH(QStringList, shown);
        QFETCH(QString, zoneLabel);

        loadRecords(changes);
        // Dropped after the load and before the menu opens, so the menu has to build its tiles
        // from a null record.
        if (noRecord)
            Model::systemData.reset();
        TQVMenuView *menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(ScreenTest::namesWhere(menu->tiles(), TileModel::ShownRole), shown);
        QCOMPARE(menu->tiles()->tile(TQVMenuView::ZONE_BUTTON)->label, zoneLabel);
        // Not filtered by the shown flag, so a tile hidden in this row must have its icon and
        // label as well.
        for (const TileModel::Tile &tile : menu->tiles()->tiles())
            QVERIFY2(!tile.icon.isEmpty() && !tile.label.isEmpty(), qPrintable(tile.name));
    }

    // A tap opens the tile's screen with no data; the Wi-Fi tile and a hidden
    // tile open nothing.
    void tileTaps_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("opened");

        // The label "Screen" is only a different wording: the tile still opens the zone menu.
        QTest::newRow("Screen opens the zone menu") << QVariantMap{ { "dealer_config/cfgzoning", "off" } }
                                                    << "zoneButton" << "TQVZoneMenuView";
        QTest::newRow("schedules") << QVariantMap() << "schedulesButton" << "TQVScheduleView";
        QTest::newRow("humidity") << QVariantMap() << "humidityButton" << "TQVHumidityView";
        QTest::newRow("service") << QVariantMap() << "serviceButton" << "TQVServiceView";
        QTest::newRow("sounds") << QVariantMap() << "soundButton" << "TQVSoundsView";
        QTest::newRow("reminders") << QVariantMap() << "remindersButton" << "TQVRemindersView";
        QTest::newRow("about") << QVariantMap() << "aboutButton" << "TQVAboutView";
        // MENU as the expected kind means that nothing was pushed and the setup menu is still on
        // top.
        QTest::newRow("Wi-Fi tapped") << QVariantMap() << "wifiButton" << MENU;
        // The test calls tileClicked() directly, with no layout in between to swallow the tap, so
        // the menu itself has to refuse a hidden tile.
        QTest::newRow("hidden schedules") << QVariantMap{ { "dealer_config/cfgpgm", "off" } } << "schedulesButton"
                                          << MENU;
    }

    void tileTaps()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(QString, tile);
        QFETCH(QString, opened);

        loadRecords(changes);
        TQVMenuView *menu = openMenu();
        QVERIFY(menu);
        // Tiles are tapped by row, so the name is first turned into its index; hidden tiles keep a
        // row too.
        menu->tileClicked(menu->tiles()->indexOf(tile));
        m_stack.navigator()->flush();
        QCOMPARE(m_stack.navigator()->topKind(), opened);
        // Also holds for the rows that stay on the menu, because openMenu() pushed it without
        // data.
        QVERIFY(!m_stack.navigator()->topData());
    }

    // The Wi-Fi menu opens after a press held on the Wi-Fi tile for 5000 ms,
    // with the finger still down. Steps: press, release, exit (the pointer
    // slid off), cancel (the grid took the press to scroll), tap, and a
    // number of milliseconds to let pass.
    void hiddenPress_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("opened");

        // One millisecond short. The 10000 ms after the release show that letting go stops the
        // timer rather than leaving it to fire later.
        QTest::newRow("held 4999 ms") << "press 4999 release 10000" << false;
        QTest::newRow("held 5000 ms") << "press 5000" << true;
        QTest::newRow("held 5000 ms, released after") << "press 5000 release 10000" << true;
        // Each press counts from zero: 3000 + 4999 is 7999 ms in all, but only 4999 since the
        // second press, so nothing opens.
        QTest::newRow("slid off, pressed again 4999 ms") << "press 3000 exit press 4999" << false;
        QTest::newRow("slid off, pressed again 5000 ms") << "press 3000 exit 1000 press 5000" << true;
        // A second press restarts the count even when no release or exit came between; carrying on
        // from the first would have opened the menu after 2000 ms more.
        QTest::newRow("pressed again without release") << "press 3000 press 4999" << false;
        QTest::newRow("taken by a scroll") << "press 3000 cancel 10000" << false;
        // The tap that follows a short press must not open the Wi-Fi menu either, nor leave a
        // timer running.
        QTest::newRow("plain tap") << "press 100 release tap 10000" << false;
    }

    void hiddenPress()
    {
        QFETCH(QString, steps);
        QFETCH(bool, opened);

        // A QPointer becomes null when the menu is destroyed, which lets the loop skip steps that
        // would otherwise call a dead object.
        QPointer<TQVMenuView> menu = openMenu();
        QVERIFY(menu);
        const int wifiRow = menu->tiles()->indexOf(TQVMenuView::WIFI_BUTTON);
        QVERIFY(menu->tiles()->tiles().at(wifiRow).hiddenPress);
        // A step that parses as a number moves the clock; any other word is a handler call. "press
        // 4999 release 10000" is thus two calls and two waits.
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            bool isTime = false;
            const int ms = step.toInt(&isTime);
            if (isTime)
                m_clock.advance(ms);
            else if (!menu)
                continue; // the Wi-Fi menu has replaced it on the display
            else if (step == u"press")
                menu->wifiPressed();
            else if (step == u"release")
                menu->wifiReleased();
            else if (step == u"exit")
                menu->wifiExited();
            else if (step == u"cancel")
                menu->wifiCanceled();
            else if (step == u"tap")
                menu->tileClicked(wifiRow);
            // Flushed after every step, so a menu opened by the clock is in place before the next
            // step, such as a release, is handled.
            m_stack.navigator()->flush();
        }
        QCOMPARE(m_stack.navigator()->topKind(), opened ? TQVMenuView::WIFI_MENU_VIEW : MENU);
        // Home, setup menu and Wi-Fi menu make 3; without the last it stays at 2. The depth also
        // catches a Wi-Fi menu pushed twice.
        QCOMPARE(m_stack.navigator()->depth(), opened ? 3 : 2);
        // The menu left the display: its timer does not run on behind the Wi-Fi menu.
        if (opened)
            QCOMPARE(m_clock.activeTimers(), 0);
    }

    // The Wi-Fi menu: its button opens the service-address screen; back
    // returns to the setup menu, done to the home screen.
    void wifiMenu_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("top");
        QTest::newRow("change address") << "changeUrl" << TQVWifiMenuView::WIFI_API_URL_VIEW;
        QTest::newRow("back") << "back" << MENU;
        QTest::newRow("done") << "done" << HOME;
    }

    void wifiMenu()
    {
        QFETCH(QString, action);
        QFETCH(QString, top);

        TQVMenuView *menu = openMenu();
        QVERIFY(menu);
        menu->wifiPressed();
        // Uses the view's own constant, so this test follows a change of the hold time, while
        // hiddenPress() pins it to 5000 ms.
        m_clock.advance(TQVMenuView::HIDDEN_FEATURE_TIME);
        m_stack.navigator()->flush();
        // Null when the hold did not open the Wi-Fi menu, so the check below also covers the way
        // in.
        auto *wifi = qobject_cast<TQVWifiMenuView *>(m_stack.navigator()->activeView());
        QVERIFY(wifi);
        QVERIFY(!wifi->changeUrlButtonLabel().isEmpty());
        if (action == u"changeUrl")
            wifi->changeUrlClicked();
        else if (action == u"back")
            wifi->backClicked();
        else
            wifi->doneClicked();
        m_stack.navigator()->flush();
        QCOMPARE(m_stack.navigator()->topKind(), top);
        // True for all three actions: the address screen is pushed without data, and the uncovered
        // menu and home screen have none.
        QVERIFY(!m_stack.navigator()->topData());
    }

    void names_data()
    {
        QTest::addColumn<bool>("wifi");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("analytics");
        QTest::newRow("setup menu") << false << "Basic Setup" << "Menu";
        QTest::newRow("Wi-Fi menu") << true << "Wifi Setup" << "Wifi Menu";
    }

    // Held as the base class, because both menus are asked for the same two texts.
    void names()
    {
        QFETCH(bool, wifi);
        QFETCH(QString, title);
        QFETCH(QString, analytics);
        TQVView *view = openMenu();
        QVERIFY(view);
        if (wifi) {
            // Pushed directly instead of through the hold, since only the names are tested here.
            m_stack.navigator()->pushView(TQVMenuView::WIFI_MENU_VIEW);
            m_stack.navigator()->flush();
            view = qobject_cast<TQVView *>(m_stack.navigator()->activeView());
            QVERIFY(view);
        }
        QCOMPARE(view->titleText(), title);
        QCOMPARE(view->getAnalyticsData().title(), analytics);
    }

    // Popping the menu hands back an empty record, never null, whatever it was given.
    void returnObject()
    {
        // Opened with a field of its own, so an implementation that passed its input back would
        // fail the empty check.
        TQVMenuView *menu = openMenu(ScreenData::create({ { QStringLiteral("mode"), QStringLiteral("heat") } }));
        QVERIFY(menu);
        const ScreenDataPtr returned = menu->createReturnObject();
        QVERIFY(returned);
        QVERIFY(returned->fields().isEmpty());
    }

    // In demo mode the sign-out sends nothing and keeps the stored user; the
    // sign-in screen shows the remembered user and does not sign in by itself.
    // (The password is kept only where a keychain holds it, so it is not read here.)
    void signOutInDemo()
    {
        storeUser(QStringLiteral("true"));
        // A marker as well as a setting: finding the same value after the sign-out shows that the
        // session was left as it was.
        MySolvaneSession::instance()->setOauthTokenSecret(QStringLiteral("demo-secret"));
        TQVMenuView *menu = openMenu();
        QVERIFY(menu);
        menu->tileClicked(menu->tiles()->indexOf(TQVMenuView::LOGOUT_BUTTON));

        // Flushes the navigator itself, so no flush is needed between the tap and this call.
        LoginViewScrolling *login = m_stack.signInScreenAlone();
        QVERIFY(login);
        QCOMPARE(login->username(), USER);
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_REMEMBER), QStringLiteral("true"));
        QCOMPARE(MySolvaneSession::instance()->oauthTokenSecret(), QStringLiteral("demo-secret"));
        // The session is a singleton that outlives the test, so the value is taken back by hand.
        MySolvaneSession::instance()->setOauthTokenSecret(QString());
    }

    // Signed in: the session's DELETE goes out and nothing after it; the
    // stored user is forgotten, so the sign-in screen opens with empty fields.
    void signOutSignedIn()
    {
        m_standin = std::make_unique<StandinProcess>();
        QVERIFY2(m_standin->start(), qPrintable(m_standin->errorString()));
        QVERIFY(ScreenTest::signIn(m_standin->baseUrl(), USER, PASSWORD));
        // Drops the requests of the sign-in itself; otherwise the count of one at the end could
        // not hold.
        QVERIFY(m_standin->clearRequests());
        storeUser(QStringLiteral("true"));
        // Set so that the sign-out has something to clear; the flag is checked right after it.
        Model::setSystemHasChanges(true);

        TQVMenuView *menu = openMenu();
        QVERIFY(menu);
        // The second call reaches the same menu object, because nothing has been flushed yet. It
        // must not send a second DELETE.
        menu->logout();
        menu->logout(); // a double tap before the sign-in screen shows
        // Checked before this test flushes or waits, so the local state has to be cleared without
        // waiting for the server's answer.
        QVERIFY(!MySolvaneSession::instance()->isSignedIn());
        QVERIFY(!Model::systemHasChanges());

        LoginViewScrolling *login = m_stack.signInScreenAlone();
        QVERIFY(login);
        QCOMPARE(login->username(), QString());
        QCOMPARE(login->password(), QString());
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_USERNAME), QString());
        // The flag is stored as "false" rather than removed, unlike the user name, which reads
        // back empty.
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_REMEMBER), QStringLiteral("false"));

        QVERIFY(QTest::qWaitFor([this] { return !m_standin->requests().isEmpty(); }, 5000));
        QTest::qWait(200); // anything sent after the sign-out would have arrived by now
        const QList<StandinRequest> requests = m_standin->requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QStringLiteral("DELETE"));
        // The DELETE must still carry its authorization, although the session already counted as
        // signed out before the wait.
        QVERIFY(requests.first().authorized);
        m_standin.reset();
    }
};

// The class is declared in a .cpp file, so its moc output has to be included here for the slots to
// be found.
QTEST_MAIN(TestMenuView)
#include "tst_menuview.moc"
