#include "apprunner.h"

#include "../components/manualtimer.h"
#include "components/alertpopupcontainer.h"
#include "components/choosermodel.h"
#include "data/localstore.h"
#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "data/tqvxml.h"
#include "managers/mysolvanepopupmanager.h"
#include "net/mysolvanesession.h"
#include "standinprocess.h"
#include "views/base/stackscreen.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

// Renders the main screens to PNG files on the offscreen platform, into
// MYTARSEL_SCREENSHOTS when that is set, else the build's screenshots folder.
// Each picture must show more than the background.
class TestScreenshots : public QObject
{
    Q_OBJECT

public:
    // Tells render() how far to go. SignIn and SignInFailed leave it before the home screen, Home
    // needs no step beyond it and falls to the default case, and the others have a case of their
    // own.
    enum Scene {
        SignIn, SignInFailed, Home, HomeHeld, DropDown, ZoneChooser, LocationChooser,
        SetpointHeat, SetpointCool, Mode, Fan, SetupMenu, ServiceAddress,
        ScheduleWeekdaysFahrenheit, ScheduleDailyCelsiusHeatOnly, ScheduleEditorStart,
        // A screen of the setup menu's, opened over the home screen by its
        // kind (the data tag names it).
        Setting
    };
    Q_ENUM(Scene)

private slots:
    void initTestCase()
    {
        // Comes first, because only paths looked up after this call lead to the test directories
        // instead of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        LocalStore::instance()->preload({});
        // A failure in initTestCase() makes Qt Test skip the test functions, so no row runs
        // without its server.
        QVERIFY2(m_standin.start(), qPrintable(m_standin.errorString()));
        m_folder = qEnvironmentVariable("MYTARSEL_SCREENSHOTS", QStringLiteral(MYTARSEL_SCREENSHOT_DIR));
        QVERIFY(QDir().mkpath(m_folder));
    }

    void cleanup()
    {
        // The app goes before the shared state, which would otherwise be reset underneath it. This
        // also runs after a row that failed half way.
        m_app.reset();
        AppRunner::resetSharedState();
    }

    // A row's name is also its file name, so names must be unique and fit for a file. For Setting
    // rows it chooses the screen too: zone-status-celsius opens TQVZoneStatusView and is saved as
    // zone-status-celsius.png.
    void render_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QSize>("size");
        const QSize phone(360, 640);
        // The start of the address matters: render() picks the password and the configuration path
        // by it, so a new account needs a branch in both places.
        const QString cottage = QStringLiteral("cottage@example.com"); // Fahrenheit, schedule
        const QString chalet = QStringLiteral("chalet@example.com");   // Celsius, hold, zones
        const QString lodge = QStringLiteral("lodge@example.com");     // Celsius, three zones, humidity, dealer
        QTest::newRow("signin") << SignIn << cottage << phone;
        QTest::newRow("signin-error") << SignInFailed << cottage << phone;
        QTest::newRow("home-fahrenheit-schedule") << Home << cottage << phone;
        QTest::newRow("home-fahrenheit-hold") << HomeHeld << cottage << phone;
        // Plain Home will do, as this account comes with its hold, whereas the row above has to
        // press the button for one.
        QTest::newRow("home-celsius-hold") << Home << chalet << phone;
        QTest::newRow("home-dropdown") << DropDown << chalet << phone;
        QTest::newRow("home-zone-chooser") << ZoneChooser << chalet << phone;
        QTest::newRow("home-location-chooser") << LocationChooser << chalet << phone;
        QTest::newRow("home-tablet") << Home << chalet << QSize(800, 1280);
        // The smallest window the application allows.
        QTest::newRow("signin-smallest") << SignIn << cottage << QSize(320, 320);
        // Starts at 360 by 640 and shrinks to 320 by 320 just before the picture. In the same way
        // the 640 by 360 row below starts at 640 by 640.
        QTest::newRow("home-smallest") << Home << chalet << QSize(320, 320);
        QTest::newRow("home-landscape") << Home << cottage << QSize(640, 360);
        // The screens the home screen's buttons open. The cottage's zone is
        // on the schedule, so the set point screen starts a hold.
        QTest::newRow("setpoint-heat-fahrenheit-hold") << SetpointHeat << cottage << phone;
        QTest::newRow("setpoint-cool-celsius") << SetpointCool << chalet << phone;
        QTest::newRow("setpoint-tablet") << SetpointHeat << cottage << QSize(800, 1280);
        QTest::newRow("mode-heat-pump-emergency-heat") << Mode << cottage << phone;
        QTest::newRow("fan-low-med-high") << Fan << cottage << phone;
        QTest::newRow("setup-menu") << SetupMenu << cottage << phone;
        QTest::newRow("setup-menu-tablet") << SetupMenu << chalet << QSize(800, 1280);
        QTest::newRow("service-address") << ServiceAddress << cottage << phone;
        // The schedule screens, the system's units and type changed on the record read.
        QTest::newRow("schedule-weekdays-zoned-fahrenheit") << ScheduleWeekdaysFahrenheit << chalet << phone;
        QTest::newRow("schedule-daily-celsius-heat-only") << ScheduleDailyCelsiusHeatOnly << cottage << phone;
        QTest::newRow("schedule-editor-start") << ScheduleEditorStart << cottage << phone;
        QTest::newRow("zone-status-celsius") << Setting << lodge << phone;
        QTest::newRow("zone-name-editor") << Setting << lodge << phone;
        QTest::newRow("humidity-both") << Setting << lodge << phone;
        QTest::newRow("sounds-beep") << Setting << lodge << phone;
        QTest::newRow("dealer-logo") << Setting << lodge << phone;
        QTest::newRow("about") << Setting << lodge << phone;
    }

    // Waits for a named screen or item between the steps, since they finish at their own pace. A
    // check that fails here returns at once, so the row writes no picture and a file from an
    // earlier run stays as it was.
    void render()
    {
        QFETCH(Scene, scene);
        QFETCH(QString, user);
        QFETCH(QSize, size);
        // One server process serves all rows, and some of them press buttons that change state,
        // such as the hold.
        QVERIFY(m_standin.reset());
        // Signed in on a window the whole form fits, then shown at the size.
        const QSize start = scene == SignIn ? size : size.expandedTo(QSize(360, 640));
        // The setup menu's hidden press runs on a clock of the test's.
        ManualClock clock;
        views::ScreenServices services;
        // Timers from this factory fire only when the clock is advanced, however long the waits
        // below take. openServiceAddress() is handed the same clock.
        services.timerFactory = clock.factory();
        m_app = std::make_unique<AppRunner>(m_standin.baseUrl(), start, services);
        QVERIFY(m_app->isStarted());
        QVERIFY(m_app->waitForScreen(QStringLiteral("LoginViewScrolling")));
        QVERIFY(m_app->type(QStringLiteral("usernameInput"), user));
        // Taken with the user name filled in and the password still empty. The window already has
        // its final size here, so the resize at the end is not missed.
        if (scene == SignIn) {
            shoot();
            return;
        }
        // The failure scene is tested first, so it gets the wrong password whatever the account. A
        // user with neither prefix falls through to the last one.
        const QString password = scene == SignInFailed ? QStringLiteral("wrong")
                : user.startsWith(QLatin1String("cottage")) ? QStringLiteral("Lakeside-2024!")
                : user.startsWith(QLatin1String("lodge"))   ? QStringLiteral("Lodge-2024!")
                                                            : QStringLiteral("Chalet-2024!");
        QVERIFY(m_app->type(QStringLiteral("passwordInput"), password));
        QVERIFY(m_app->tap(QStringLiteral("loginButton")));
        // This path also skips the resize. That suits a size of at least 360 by 640, where the
        // starting size and the wanted size are the same.
        if (scene == SignInFailed) {
            QTRY_VERIFY_WITH_TIMEOUT(m_app->isVisible(QStringLiteral("closeButton")), 10000);
            shoot();
            return;
        }
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVHomeView"), 15000));
        // The configuration read (for its ETag) ends the load.
        const QString config = user.startsWith(QLatin1String("cottage")) ? QStringLiteral("/systems/CTG1/config")
                : user.startsWith(QLatin1String("lodge"))                ? QStringLiteral("/systems/LDG1/config")
                                                                         : QStringLiteral("/systems/CHL1/config");
        // Polls the server's list of requests and not the screen, because the home view is already
        // up while the load is still going on.
        QTRY_VERIFY_WITH_TIMEOUT(!m_standin.requests(QStringLiteral("GET"), config).isEmpty(), 5000);
        switch (scene) {
        case HomeHeld:
            // The item may not exist yet, hence the null test before isEnabled(). Waiting for it
            // to be enabled matters, as a tap on a disabled button has no effect.
            QTRY_VERIFY(m_app->item(QStringLiteral("holdButton"))
                        && m_app->item(QStringLiteral("holdButton"))->isEnabled());
            QVERIFY(m_app->tap(QStringLiteral("holdButton")));
            // The changed label shows that the hold has been taken up. The comparison is with the
            // English text.
            QTRY_COMPARE_WITH_TIMEOUT(m_app->text(QStringLiteral("holdButton")), "RESUME", 10000);
            break;
        case DropDown:
            QVERIFY(m_app->tap(QStringLiteral("headerGroup")));
            QTRY_VERIFY(m_app->isVisible(QStringLiteral("statusPopup")));
            break;
        case ZoneChooser:
            QVERIFY(m_app->tap(QStringLiteral("zoneButton")));
            // Both choosers show their entries in an item of this name, so the location scene
            // below waits for it as well.
            QTRY_VERIFY(m_app->isVisible(QStringLiteral("targetList")));
            break;
        case LocationChooser:
            // The location button sits in the drop-down, which therefore has to be opened first.
            QVERIFY(m_app->tap(QStringLiteral("headerGroup")));
            QTRY_VERIFY(m_app->isVisible(QStringLiteral("currentLocationButton")));
            QVERIFY(m_app->tap(QStringLiteral("currentLocationButton")));
            QTRY_VERIFY(m_app->isVisible(QStringLiteral("targetList")));
            break;
        case SetpointHeat:
        case SetpointCool:
            QVERIFY(m_app->tap(scene == SetpointHeat ? QStringLiteral("heatButton") : QStringLiteral("coolButton")));
            QVERIFY(m_app->waitForScreen(QStringLiteral("TQVSetpointView")));
            break;
        case Mode:
            QVERIFY(m_app->tap(QStringLiteral("modeButton")));
            QVERIFY(m_app->waitForScreen(QStringLiteral("TQVModeView")));
            // Makes sure the picture holds what its row name promises; the fan scene does the same
            // with its high button.
            QVERIFY(m_app->isVisible(QStringLiteral("eheatButton")));
            break;
        case Fan:
            QVERIFY(m_app->tap(QStringLiteral("fanButton")));
            QVERIFY(m_app->waitForScreen(QStringLiteral("TQVFanView")));
            QVERIFY(m_app->isVisible(QStringLiteral("highButton")));
            break;
        case SetupMenu:
            QVERIFY(m_app->tap(QStringLiteral("setupButton")));
            QVERIFY(m_app->waitForScreen(QStringLiteral("TQVMenuView")));
            break;
        case ServiceAddress:
            QVERIFY(m_app->openServiceAddress(clock));
            break;
        case ScheduleWeekdaysFahrenheit:
        case ScheduleDailyCelsiusHeatOnly:
        case ScheduleEditorStart:
            // The record exists only once the load is over, and it is changed before the schedule
            // screens open. The editor scene leaves it as read.
            if (scene == ScheduleWeekdaysFahrenheit)
                Model::systemData->setCfgem(QStringLiteral("f"));
            if (scene == ScheduleDailyCelsiusHeatOnly) {
                Model::systemData->setCfgem(QStringLiteral("c"));
                setStoredText(QStringLiteral("cfgtype"), QStringLiteral("heat"));
            }
            QVERIFY(openSchedule(scene == ScheduleDailyCelsiusHeatOnly ? QStringLiteral("eachDayButton")
                                                                        : QStringLiteral("weekdaysButton")));
            if (scene == ScheduleEditorStart) {
                QVERIFY(m_app->tap(QStringLiteral("doneButton"))); // EDIT
                QVERIFY(m_app->waitForScreen(QStringLiteral("TQVScheduleEditView")));
                QVERIFY(m_app->tap(QStringLiteral("editorButton1")));
                QTRY_VERIFY(m_app->isVisible(QStringLiteral("editor1Panel")));
            }
            break;
        case Setting: {
            const QString tag = QLatin1String(QTest::currentDataTag());
            // A Setting row whose name settingScreen() doesn't know yields an empty kind and fails
            // here, instead of saving a picture of the home screen under that name.
            const auto [kind, data] = settingScreen(tag);
            QVERIFY2(!kind.isEmpty(), qPrintable(tag));
            // Goes straight to the screen without the menus. The kind is both what is pushed and
            // the name waited for.
            m_app->navigator()->pushView(kind, data);
            QVERIFY(m_app->waitForScreen(kind));
            break;
        }
        default:
            break;
        }
        // Left to the end so that the taps above work on a window large enough for them.
        m_app->window()->resize(size);
        shoot();
    }

    // The skins in the states a screen rarely holds still for: the status
    // time button at rest and lit, a disabled and a pressed arrow, a pressed
    // menu tile, a tinted mode choice and the chooser with its scroll bar.
    void skinStrip()
    {
        // No AppRunner is started in this test, so language and translators are set by hand before
        // the QML is created.
        Model::initLocale({ QStringLiteral("en-US") });
        Model::installTranslators();
        // Declared ahead of the engine and the window. Locals are destroyed in reverse order, so
        // the window, which holds a bare pointer to this model, is gone before it.
        ChooserModel zones;
        QList<ChooserModel::Item> items;
        for (int i = 1; i <= 9; ++i)
            items.append({ QStringLiteral("Zone %1").arg(i), i });
        zones.setItems(items);
        QQmlEngine engine;
        // Lets the engine find the MyTarsel module among the compiled-in resources.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        // The empty contentItem leaves the drawing to the background skin, which is given its
        // button as host. Setting down or enabled in the QML freezes a state that would otherwise
        // need a press. The URL at the end serves as the base address and appears in error
        // messages.
        component.setData(R"(
            import QtQuick
            import QtQuick.Controls
            import MyTarsel
            Window {
                required property ChooserModel zones
                width: 880; height: 200; visible: true; color: Theme.window
                Row {
                    x: 12; y: 12; spacing: 12
                    Rectangle {
                        width: 180; height: 176; color: Theme.frame
                        Column {
                            y: 24; spacing: 24
                            Button {
                                id: rest; width: 180; height: 52; text: "Dec 31, 3:12PM"
                                contentItem: Item {}
                                background: SyncButtonSkin { host: rest }
                            }
                            Button {
                                id: lit; width: 180; height: 52; text: "Dec 31, 3:12PM"; down: true
                                contentItem: Item {}
                                background: SyncButtonSkin { host: lit }
                            }
                        }
                    }
                    Column {
                        spacing: 16
                        Button {
                            id: disabledArrow; width: 72; height: 56; enabled: false
                            contentItem: Item {}
                            background: TQVSetpointUpRedButtonSkin { host: disabledArrow }
                        }
                        Button {
                            id: pressedArrow; width: 72; height: 56; down: true
                            contentItem: Item {}
                            background: TQVSetpointDownBlueButtonSkin { host: pressedArrow }
                        }
                    }
                    Button {
                        id: tile; width: 110; height: 110; text: "Wi-Fi"; down: true
                        contentItem: Item {}
                        background: TQVMenuButtonSkin {
                            host: tile
                            // As the menu fills it.
                            Component.onCompleted: myIconDisplay.picture = "wifiIcon1"
                        }
                    }
                    Rectangle {
                        width: 160; height: 56; color: Theme.frame; radius: Theme.radius
                        Button {
                            id: mode; anchors.fill: parent; anchors.margins: 4; text: "Heat"
                            checkable: true; checked: true; palette.base: "#FF9A5C"
                            contentItem: Item {}
                            background: ModeButtonSkin { host: mode }
                        }
                    }
                    ChooserGrid {
                        width: 260; rowCount: 3; cellHeight: 56
                        cells: zones
                    }
                }
            })",
                          QUrl(QStringLiteral("qrc:/tst_screenshots/SkinStrip.qml")));
        // The zones property is required, so it must be supplied at creation or no object results.
        // The caller owns the object, hence the unique_ptr.
        std::unique_ptr<QObject> root(component.createWithInitialProperties(
                { { QStringLiteral("zones"), QVariant::fromValue(&zones) } }));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        // The first half catches a root that is not a window; the wait is there because the grab
        // needs a window that is on show.
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        // This test has no data row to take a name from, so the name is fixed.
        save(window->grabWindow(), QStringLiteral("skins"));
    }

private:
    // The screen a Setting scene shows, by its data tag.
    static std::pair<QString, views::ScreenDataPtr> settingScreen(const QString &tag)
    {
        // Matching by prefix leaves the end of a name free for the variant shown, as in
        // humidity-both or sounds-beep.
        if (tag.startsWith(QLatin1String("zone-status")))
            return { QStringLiteral("TQVZoneStatusView"), {} };
        if (tag == QLatin1String("zone-name-editor"))
            return { QStringLiteral("TQVZoneNameEditView"), views::ScreenData::create({ { "index", 2 } }) };
        if (tag.startsWith(QLatin1String("humidity")))
            return { QStringLiteral("TQVHumidityView"), {} };
        if (tag.startsWith(QLatin1String("sounds")))
            return { QStringLiteral("TQVSoundsView"), {} };
        if (tag.startsWith(QLatin1String("dealer")))
            return { QStringLiteral("TQVServiceView"), {} };
        if (tag == QLatin1String("about"))
            return { QStringLiteral("TQVAboutView"), {} };
        // The empty kind is the sign for an unknown name, which render() checks.
        return {};
    }

    // The schedule menu through the setup menu, then the status screen of a tile.
    bool openSchedule(const QString &tile)
    {
        // Returns a bool and makes no checks itself, so that the caller's QVERIFY can end the row.
        // The conditions stop at the first failed step, so nothing is tapped on a screen that
        // never came.
        if (!m_app->tap(QStringLiteral("setupButton")) || !m_app->waitForScreen(QStringLiteral("TQVMenuView"))
            || !m_app->tap(QStringLiteral("schedulesButton")))
            return false;
        return m_app->waitForScreen(QStringLiteral("TQVScheduleView")) && m_app->tap(tile)
                && m_app->waitForScreen(QStringLiteral("TQVScheduleStatusView"));
    }

    // Replaces the text of the record's first element of that name.
    static void setStoredText(const QString &tag, const QString &text)
    {
        // The search covers all descendants in document order, and without a match the element is
        // null. A QDomElement is a handle to shared data, so the edits below reach the record
        // itself.
        QDomElement element = Model::systemData->root().elementsByTagName(tag).item(0).toElement();
        QVERIFY(!element.isNull());
        // Old children have to go first, or the new text would only be added to them: x would
        // become xheat.
        while (element.hasChildNodes())
            element.removeChild(element.firstChild());
        element.appendChild(element.ownerDocument().createTextNode(text));
    }

    // Must be the last step of its path: a check failing in here marks the row as failed but
    // returns only to the caller, which would carry on.
    void shoot()
    {
        m_app->settle();
        const QImage picture = m_app->window()->grabWindow();
        // The grab is in device pixels: a window of 360 by 640 at a ratio of 2 gives a picture of
        // 720 by 1280.
        QCOMPARE(picture.size(), m_app->window()->size() * m_app->window()->devicePixelRatio());
        save(picture, QLatin1String(QTest::currentDataTag()));
    }

    void save(const QImage &picture, const QString &name)
    {
        QVERIFY(!picture.isNull());
        // At least 21 distinct sampled colours are needed to pass, and a picture that falls short
        // is not written.
        QVERIFY2(colourCount(picture) > 20, "the picture shows hardly more than the background");
        const QString file = m_folder + QLatin1Char('/') + name + ".png";
        // The format follows from the .png ending. A file of the same name is replaced.
        QVERIFY2(picture.save(file), qPrintable(file));
    }

    // Distinct colours on a coarse grid: a blank or single-colour frame has few.
    static int colourCount(const QImage &picture)
    {
        // Every seventh pixel both ways is enough and saves time: 360 by 640 gives 52 columns and
        // 92 rows, so 4784 samples out of 230400 pixels. Details between the samples are missed,
        // so the true number of colours may be higher.
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 7)
            for (int x = 0; x < picture.width(); x += 7)
                colours.insert(picture.pixel(x, y));
        return int(colours.size());
    }

    // Stands before the app, so that at destruction an app still there would go first and the
    // server after it.
    StandinProcess m_standin { QStringLiteral(MYTARSEL_APP_FIXTURES) };
    std::unique_ptr<AppRunner> m_app;
    // Set in initTestCase() and read by save(), which adds the slash before the file name.
    QString m_folder;
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
