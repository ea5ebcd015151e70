#include "analytics/analyticstracker.h"
#include "components/alertpopupcontainer.h"
#include "data/localstore.h"
#include "data/model.h"
#include "managers/mysolvanepopupmanager.h"
#include "mytarsel.h"
#include "net/mysolvanecall.h"
#include "net/mysolvanesession.h"
#include "pictureprovider.h"
#include "pictureresolver.h"
#include "standinprocess.h"
#include "views/base/screennavigator.h"
#include "views/base/stackscreen.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <memory>

#include <QtQml/qqmlextensionplugin.h>

// Refers to the statically linked QML module, so that the linker keeps it and "import MyTarsel"
// can be resolved below.
Q_IMPORT_QML_PLUGIN(MyTarselPlugin)

using views::ScreenNavigator;

namespace {

const QString USER = QStringLiteral("homeowner@example.com");
const QString PASSWORD = QStringLiteral("Tarsel-2024!");
// USER has to be defined above: objects of one source file are initialised in the order of their
// definitions.
const QString REFRESH_PATH = QStringLiteral("/users/") + USER;
const QString SIGN_OUT_PATH = QStringLiteral("/users/authenticated/") + USER;

} // namespace

// The application object without its window: launch parameters, the tablet
// flag, the client id, the session check on activation, the write-back on
// deactivation and the device keys.
class TestMyTarsel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        LocalStore::instance()->preload({});
        QVERIFY2(m_standin.start(), qPrintable(m_standin.errorString()));
        MySolvaneSession::apiURL = m_standin.baseUrl();
    }

    void init()
    {
        QVERIFY(m_standin.reset());
        // The navigator is made first because the application gets a pointer to it; cleanup()
        // destroys the two in the opposite order.
        m_navigator = std::make_unique<ScreenNavigator>(nullptr);
        m_app = std::make_unique<MyTarsel>(m_navigator.get());
        m_app->registerScreens();
    }

    void cleanup()
    {
        // Cut before the objects go, so that a signal sent during the cleanup is not counted. In
        // tests that never showed the home screen the connection is empty, and disconnecting it
        // just returns false.
        disconnect(m_counting);
        m_app.reset();
        m_navigator.reset();
        // A token left behind would let the next test start signed in, and
        // activationWhileSignedOutSendsNothing() relies on there being none.
        MySolvaneSession::instance()->setOauthTokenSecret(QString());
        Model::logout();
        Model::demoMode = false;
        Model::setClock(nullptr);
    }

    // Before the first screen: the model (the base address from --apiURL),
    // the texts and the application's font.
    void initPreparesTheModelAndTheFont()
    {
        // Applied before init(), which has to find the address and the location already set.
        MyTarsel::applyLaunchParameters(MyTarsel::parseLaunchParameters(
                { "app", "--apiURL", "https://override.example", "--location", "L9" }));
        m_app->init();
        QCOMPARE(MySolvaneSession::apiURL, "https://override.example");
        QCOMPARE(Model::launchLocation, "L9");
        QVERIFY(Model::text(QStringLiteral("ok")) != "ok"); // the bundle's text, not its key
        if (!QFile::exists("/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf"))
            QSKIP("fonts-liberation is not installed");
        QCOMPARE(QGuiApplication::font().family(), MyTarsel::FONT_FAMILY);
        MyTarsel::applyLaunchParameters({});
        MySolvaneSession::apiURL = m_standin.baseUrl();
    }

    void launchParameters_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The last three columns are the expected values; an empty one means that the option was
        // not given.
        QTest::addColumn<QString>("apiURL");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("system");
        QTest::newRow("none") << QStringList{ "app" } << "" << "" << "";
        QTest::newRow("all three")
                << QStringList{ "app", "--apiURL", "https://127.0.0.1:9", "--location", "L2", "--system", "S5" }
                << "https://127.0.0.1:9" << "L2" << "S5";
        // The form with an equals sign counts like two separate arguments, and the order of the
        // options is free: here the system comes before the address.
        QTest::newRow("with equals signs")
                << QStringList{ "app", "--system=S5", "--apiURL=https://h.example" }
                << "https://h.example" << "" << "S5";
        // Unknown options and loose arguments are passed over, and neither "port:1" nor "file.txt"
        // ends up in a field.
        QTest::newRow("among options of others")
                << QStringList{ "app", "--qmljsdebugger=port:1", "--location", "L1", "file.txt" }
                << "" << "L1" << "";
        // An option at the very end has no argument after it to read, and its field stays empty.
        QTest::newRow("value missing") << QStringList{ "app", "--system" } << "" << "" << "";
    }

    void launchParameters()
    {
        QFETCH(QStringList, arguments);
        const MyTarsel::LaunchParameters parameters = MyTarsel::parseLaunchParameters(arguments);
        QTEST(parameters.apiURL, "apiURL");
        QTEST(parameters.location, "location");
        QTEST(parameters.system, "system");
    }

    void tabletFlag_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone") << QSizeF(360, 640) << false;
        // The smaller side decides. This size and the next have one side of 494 and still count as
        // a phone; 494 by 494 is a tablet.
        QTest::newRow("494 by 493") << QSizeF(494, 493) << false;
        QTest::newRow("493 by 494") << QSizeF(493, 494) << false;
        QTest::newRow("494 by 494") << QSizeF(494, 494) << true;
        QTest::newRow("landscape tablet") << QSizeF(1024, 768) << true;
    }

    void tabletFlag()
    {
        QFETCH(QSizeF, size);
        QFETCH(bool, tablet);
        // Starts from the opposite value, so that a check that sets nothing would fail.
        Model::setIsTablet(!tablet);
        MyTarsel::checkIsTablet(size);
        QCOMPARE(Model::isTablet(), tablet);
    }

    void tabletFlagFollowsResizes()
    {
        QQuickWindow window;
        window.resize(360, 640);
        m_app->attachWindow(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        m_app->addedToStageHandler();
        QVERIFY(!Model::isTablet());
        QSignalSpy changed(m_app.get(), &MyTarsel::isTabletChanged);
        // The smaller side is now 600, which is over the limit; with 600 by 480 below it is 480
        // and under it again. The new size arrives with the window's events, hence the retrying
        // checks.
        window.resize(600, 800);
        QTRY_VERIFY(Model::isTablet());
        // Width and height both change, but the flag turns only once, so one signal is expected.
        QCOMPARE(changed.count(), 1);
        window.resize(600, 480);
        QTRY_VERIFY(!Model::isTablet());
        // The test sets neither the minimum size nor the title; both come from the application.
        QCOMPARE(window.minimumSize(), QSize(320, 320));
        QCOMPARE(window.title(), "My Tarsel");
    }

    void firstScreenIsSignIn()
    {
        QQuickWindow window;
        m_app->attachWindow(&window);
        // Attaching the window is enough to bring up the first screen; nothing is pushed here.
        QCOMPARE(m_navigator->depth(), 1);
        QCOMPARE(m_navigator->topKind(), "LoginViewScrolling");
        QVERIFY(!m_navigator->topData());
    }

    void clientIdIsMadeOnceAndKept()
    {
        // Empties the stored id, so that the handler has to make a new one even if an earlier run
        // left one behind.
        LocalStore::setPlainItem(MyTarsel::LOCAL_STORE, Model::LOCAL_STORAGE_CLIENT_ID, QString());
        m_app->creationCompleteHandler();
        const QString first = m_app->clientId();
        // A random (version 4) UUID in lower case: the third group starts with 4, the fourth with
        // 8, 9, a or b.
        static const QRegularExpression uuid(
                QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QVERIFY2(uuid.match(first).hasMatch(), qPrintable(first));
        QCOMPARE(LocalStore::plainItem(MyTarsel::LOCAL_STORE, Model::LOCAL_STORAGE_CLIENT_ID), first);
        // Not in the model's own store.
        QVERIFY(LocalStore::plainItem(LocalStore::SERVICE, Model::LOCAL_STORAGE_CLIENT_ID).isEmpty());

        // A second start uses the stored id unchanged.
        ScreenNavigator navigator(nullptr);
        // Runs beside m_app with a navigator of its own, which is declared first and so outlives
        // it.
        MyTarsel second(&navigator);
        second.creationCompleteHandler();
        QCOMPARE(second.clientId(), first);
        // ...and its tracker reports under it.
        QVERIFY(AnalyticsTracker::instance());
        QCOMPARE(AnalyticsTracker::instance()->clientId(), first);
        // Two generated ids differ, so the equal ids above can only come from the store.
        QVERIFY(AnalyticsTracker::generateClientId() != AnalyticsTracker::generateClientId());
    }

    void activationWhileSignedOutSendsNothing()
    {
        m_app->applicationStateChangedHandler(Qt::ApplicationActive);
        QVERIFY(!m_app->isLoading());
        QTest::qWait(50);
        QVERIFY(m_standin.requests().isEmpty());
    }

    // Every failed refresh is retried at once, up to three times.
    void refreshRetries_data()
    {
        // The number of refreshes in a row that go wrong before one succeeds. The status is a text
        // because it holds either an HTTP code or the word "drop".
        QTest::addColumn<int>("failures");
        QTest::addColumn<QString>("status");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("three server errors") << 3 << "500";
        QTest::newRow("three without answer") << 3 << "drop";
    }

    void refreshRetries()
    {
        QFETCH(int, failures);
        QFETCH(QString, status);
        signIn();
        showHomeInDemo();
        if (status == QLatin1String("drop"))
            QVERIFY(m_standin.dropNext(QStringLiteral("GET"), REFRESH_PATH, failures));
        else if (failures)
            QVERIFY(m_standin.failNext(QStringLiteral("GET"), REFRESH_PATH, failures, status.toInt()));
        // Kept to compare the object itself: a new home screen would have the same kind but
        // another address.
        views::StackScreen *home = m_navigator->activeView();
        m_app->activateHandler();
        // The flag must be set as soon as the handler returns. Otherwise the wait for false on the
        // next line would end before the refresh had begun.
        QVERIFY(m_app->isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->isLoading(), 10000);
        const QList<StandinRequest> refreshes = m_standin.requests(QStringLiteral("GET"), REFRESH_PATH);
        // (The HTTP client resends a request whose connection closed; both are dropped.)
        const auto answered = std::count_if(refreshes.cbegin(), refreshes.cend(),
                                            [](const StandinRequest &r) { return !r.dropped; });
        // With three errors of 500 there are three failed answers and one good one, so 4. With
        // "drop" the three failures are filtered out above and 1 is left. Without failures it is 0
        // + 1.
        QCOMPARE(answered, status == QLatin1String("drop") ? 1 : failures + 1);
        // The count stays where it was after the success; the next activation sets it back to 0.
        QCOMPARE(m_app->retryRefresh(), failures);
        QVERIFY(m_standin.requests(QStringLiteral("DELETE"), SIGN_OUT_PATH).isEmpty());
        // Still signed in, and the home screen was asked to refresh its data.
        QCOMPARE(m_navigator->topKind(), "TQVHomeView");
        QCOMPARE(m_navigator->activeView(), home);
        QCOMPARE(m_refreshedHomes, 1);
    }

    void fourthFailureSignsOut()
    {
        signIn();
        showHomeInDemo();
        // A second screen lies on top, so that the depth of 1 at the end shows that the sign-out
        // cleared the whole stack.
        m_navigator->pushView(QStringLiteral("SomeSettingScreen"));
        m_navigator->flush();
        // Stands for an edit not yet written; the sign-out has to drop the flag.
        Model::setSystemHasChanges(true);
        QVERIFY(m_standin.failNext(QStringLiteral("GET"), REFRESH_PATH, 4, 500));
        m_app->activateHandler();
        QTRY_VERIFY_WITH_TIMEOUT(!m_standin.requests(QStringLiteral("DELETE"), SIGN_OUT_PATH).isEmpty(), 10000);
        QVERIFY(!m_app->isLoading());
        // The first attempt and three retries make 4. The fourth failure signs out and is not
        // followed by a fifth request.
        QCOMPARE(m_standin.requests(QStringLiteral("GET"), REFRESH_PATH).size(), 4);
        QVERIFY(MySolvaneSession::instance()->oauthTokenSecret().isEmpty());
        QVERIFY(!Model::systemHasChanges());
        m_navigator->flush();
        QCOMPARE(m_navigator->depth(), 1);
        QCOMPARE(m_navigator->topKind(), "LoginViewScrolling");
        QVERIFY(!m_navigator->topData());
        QCOMPARE(m_refreshedHomes, 0);
    }

    void refreshOnAnotherScreenReloadsNothing()
    {
        signIn();
        showHomeInDemo();
        m_navigator->pushView(QStringLiteral("SomeSettingScreen"));
        m_navigator->flush();
        m_app->activateHandler();
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->isLoading(), 10000);
        QCOMPARE(m_refreshedHomes, 0);
        // signIn() emptied the log and the demo data sends nothing, so the session check is the
        // one request.
        QCOMPARE(m_standin.requests().size(), 1);
    }

    void activationDuringARefreshStartsNoSecond()
    {
        signIn();
        // The first answer is an error, and the first two answers are held back for 300 ms each.
        // That leaves the retry under way when the second activation comes.
        QVERIFY(m_standin.failNext(QStringLiteral("GET"), REFRESH_PATH, 1, 500));
        QVERIFY(m_standin.delayNext(QStringLiteral("GET"), REFRESH_PATH, 2, 300));
        m_app->activateHandler();
        QTRY_COMPARE_WITH_TIMEOUT(m_app->retryRefresh(), 1, 5000);
        m_app->activateHandler(); // resets the count, starts nothing
        QCOMPARE(m_app->retryRefresh(), 0);
        QVERIFY(m_app->isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->isLoading(), 5000);
        // The first refresh and its retry; the second activation added none, although it set the
        // count back to 0.
        QCOMPARE(m_standin.requests(QStringLiteral("GET"), REFRESH_PATH).size(), 2);
    }

    // A sign-out while a refresh is held back: that refresh never answers,
    // and the next session's activation checks the session again.
    void signOutDuringARefresh()
    {
        signIn();
        // Holds the answer back, so that the sign-out below meets a refresh still in flight.
        QVERIFY(m_standin.delayNext(QStringLiteral("GET"), REFRESH_PATH, 1, 300));
        m_app->activateHandler();
        QVERIFY(m_app->isLoading());
        MySolvaneSession::instance()->logout();
        Model::logout();
        // Checked without waiting: the flag falls with the sign-out and not only when the held
        // answer would be due.
        QVERIFY(!m_app->isLoading());

        signIn();
        m_app->activateHandler();
        QVERIFY(m_app->isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->isLoading(), 5000);
        // signIn() emptied the log, so this counts the second session's check alone.
        QCOMPARE(m_standin.requests(QStringLiteral("GET"), REFRESH_PATH).size(), 1);
        QCOMPARE(m_app->retryRefresh(), 0);
        QVERIFY(!MySolvaneSession::instance()->oauthTokenSecret().isEmpty());
    }

    void deactivationWritesBack_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("edits");
        QTest::addColumn<bool>("refreshing");
        QTest::addColumn<bool>("written");
        QTest::newRow("edits") << true << true << false << true;
        QTest::newRow("no edits") << true << false << false << false;
        // While the session is being checked nothing is written, even though there are edits.
        QTest::newRow("edits during a refresh") << true << true << true << false;
        QTest::newRow("signed out") << false << true << false << false;
    }

    void deactivationWritesBack()
    {
        QFETCH(bool, signedIn);
        QFETCH(bool, edits);
        QFETCH(bool, refreshing);
        QFETCH(bool, written);
        // Signs in for the "signed out" row as well, because loading the data needs a session; the
        // token is taken away further down.
        signIn();
        loadHomeowner();
        if (refreshing) {
            QVERIFY(m_standin.delayNext(QStringLiteral("GET"), REFRESH_PATH, 1, 500));
            m_app->activateHandler();
            QVERIFY(m_app->isLoading());
        }
        if (!signedIn)
            MySolvaneSession::instance()->setOauthTokenSecret(QString());
        Model::setSystemHasChanges(edits);
        QVERIFY(m_standin.clearRequests());
        m_app->deactivateHandler();
        // With a refresh held for 500 ms, 700 ms reach past its end, so a write merely put off
        // until then would be noticed too.
        QTest::qWait(refreshing ? 700 : 300);
        const QList<StandinRequest> writes = m_standin.requests(QStringLiteral("POST"), QStringLiteral("/systems/SYS1/config"));
        // A mismatch ends the test here, so first() below is never called on an empty list.
        QCOMPARE(writes.size(), written ? 1 : 0);
        if (written)
            QCOMPARE(writes.first().header("If-Match"), QByteArray("\"1\""));
    }

    // On a desktop the window's focus drives the application state.
    void applicationStateDrivesActivation()
    {
        signIn();
        m_app->applicationStateChangedHandler(Qt::ApplicationActive);
        QVERIFY(m_app->isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->isLoading(), 5000);
        m_app->applicationStateChangedHandler(Qt::ApplicationActive); // no change: nothing
        QVERIFY(!m_app->isLoading());
        m_app->applicationStateChangedHandler(Qt::ApplicationInactive);
        m_app->applicationStateChangedHandler(Qt::ApplicationHidden); // still away: nothing
        QVERIFY(!m_app->isLoading());
        m_app->applicationStateChangedHandler(Qt::ApplicationActive);
        QVERIFY(m_app->isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->isLoading(), 5000);
        // Two of the five calls bring the application from away to active, the first and the last,
        // and each sends one refresh. The state before the first call counts as away.
        QCOMPARE(m_standin.requests(QStringLiteral("GET"), REFRESH_PATH).size(), 2);
    }

    void backKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<int>("depthAfter");
        // The expected result of handleKey(): true when the application has used the key, false
        // when it is left to others.
        QTest::addColumn<bool>("used");
        QTest::newRow("back pops") << int(Qt::Key_Back) << 2 << false << 1 << true;
        QTest::newRow("escape pops") << int(Qt::Key_Escape) << 2 << false << 1 << true;
        QTest::newRow("one screen: to the platform") << int(Qt::Key_Back) << 1 << false << 1 << false;
        // The key counts as used but pops nothing, so the screen beneath the pop-up stays.
        QTest::newRow("modal pop-up open") << int(Qt::Key_Back) << 2 << true << 2 << true;
        QTest::newRow("other keys pass") << int(Qt::Key_A) << 2 << false << 2 << false;
    }

    void backKey()
    {
        QFETCH(int, key);
        QFETCH(int, depth);
        QFETCH(bool, modal);
        QFETCH(int, depthAfter);
        QFETCH(bool, used);
        QQuickWindow window;
        m_app->attachWindow(&window);
        // Attaching the window already gave the first screen, so the count starts at 1: a depth of
        // 2 needs one push, a depth of 1 none.
        for (int i = 1; i < depth; ++i)
            m_navigator->pushView(QStringLiteral("SomeSettingScreen"));
        m_navigator->flush();
        // A QPointer turns null when the pop-up is deleted, so the check at the end closes it only
        // if it still exists.
        QPointer<AlertPopupContainer> popup;
        if (modal) {
            popup = new AlertPopupContainer;
            MySolvanePopupManager::openPopup(popup, nullptr, true);
        }
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCOMPARE(m_app->handleKey(&press), used);
        // The release must get the same answer as the press; otherwise half of a keystroke would
        // go on to the platform.
        QCOMPARE(m_app->handleKey(&release), used);
        m_navigator->flush();
        QCOMPARE(m_navigator->depth(), depthAfter);
        if (popup)
            popup->close();
    }

    // The keys reach the application through the window's event filter.
    void deviceKeysThroughTheWindow()
    {
        QQuickWindow window;
        m_app->attachWindow(&window);
        showHomeInDemo();
        // Sends a press and a release to the window, so the test also covers the way through the
        // event filter, which backKey() skips by calling handleKey() itself.
        QTest::keyClick(&window, Qt::Key_Menu);
        m_navigator->flush();
        QCOMPARE(m_navigator->topKind(), "TQVMenuView");
        QCOMPARE(m_navigator->depth(), 2);
        QTest::keyClick(&window, Qt::Key_Escape);
        m_navigator->flush();
        QCOMPARE(m_navigator->topKind(), "TQVHomeView");
    }

    void pictureDensity_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("density");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1x") << 1.0 << "mdpi" << 1.0;
        QTest::newRow("1.2x") << 1.2 << "mdpi" << 1.0;
        // 1.25 lies halfway between the scales 1.0 and 1.5, and 1.75 halfway between 1.5 and 2.0;
        // at both points the denser set is taken. Above that xhdpi stays the densest, so a ratio
        // of 3 still gives a scale of 2.
        QTest::newRow("1.25x") << 1.25 << "hdpi" << 1.5;
        QTest::newRow("1.5x") << 1.5 << "hdpi" << 1.5;
        QTest::newRow("1.75x") << 1.75 << "xhdpi" << 2.0;
        QTest::newRow("3x") << 3.0 << "xhdpi" << 2.0;
    }

    void pictureDensity()
    {
        QFETCH(qreal, ratio);
        QFETCH(QString, density);
        PictureResolver *resolver = PictureResolver::instance();
        resolver->setDevicePixelRatio(ratio);
        QCOMPARE(resolver->density(), density);
        QTEST(resolver->scale(), "scale");
        const QUrl url = resolver->source(QStringLiteral("tqvLogo1"));
        QCOMPARE(url.toString(), "image://pictures/" + density + "/tqvLogo1");
        QCOMPARE(PictureProvider::resourcePath(url), ":/qt/qml/MyTarsel/res/" + density + "/tqvLogo1.png");
        // For xhdpi the file is 400 pixels wide, and 400 / 2.0 gives the 200 units expected below.
        const QImage picture = PictureProvider::readResource(PictureProvider::resourcePath(url));
        QVERIFY2(!picture.isNull(), qPrintable(url.toString()));
        // Each variant is drawn at its density: the same size in layout units.
        QCOMPARE(picture.width() / resolver->scale(), 200.0);
        // An empty name gives an empty address and not one that points to a picture without a
        // name.
        QVERIFY(resolver->source(QString()).isEmpty());
        // The resolver is shared by the whole process, so the ratio is put back for the tests
        // after this one.
        resolver->setDevicePixelRatio(1.0);
    }

    // QML shows a picture at its size in layout units, whatever the density.
    void densityImageInLayoutUnits_data() { pictureDensity_data(); }

    void densityImageInLayoutUnits()
    {
        QFETCH(qreal, ratio);
        QFETCH(QString, density);
        PictureResolver::instance()->setDevicePixelRatio(ratio);
        QQmlEngine engine;
        // The module lies in the application's resources, and the engine finds it only if this
        // path is searched.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import MyTarsel\nDensityImage { picture: \"tqvLogo1\" }", QUrl());
        std::unique_ptr<QObject> image(component.create());
        // create() returns null if the module or the type cannot be found; the component's error
        // text then says why.
        QVERIFY2(image, qPrintable(component.errorString()));
        // The same 200 by 56 is expected in each row: the xhdpi file of 400 by 112, for instance,
        // is divided by 2.
        QCOMPARE(image->property("implicitWidth").toReal(), 200.0);
        QCOMPARE(image->property("implicitHeight").toReal(), 56.0);
        const QObject *shown = image->findChild<QObject *>();
        QVERIFY(shown);
        // The slashes on both sides make the whole folder name count: "/hdpi/" is not found in a
        // path with "/xhdpi/", though "hdpi" alone would be.
        QVERIFY(shown->property("source").toUrl().path().contains("/" + density + "/"));
        PictureResolver::instance()->setDevicePixelRatio(1.0);
    }

    // The provider hands out the picture an address names, at the size asked
    // for when one is, and nothing for an address outside res/.
    void pictureProviderReadsResources()
    {
        PictureProvider provider;
        QSize size;
        QCOMPARE(provider.requestImage("xhdpi/tqvLogo1", &size, {}).size(), QSize(400, 112));
        QCOMPARE(size, QSize(400, 112));
        QCOMPARE(provider.requestImage("xhdpi/tqvLogo1", &size, QSize(100, 28)).size(), QSize(100, 28));
        // The size reported is that of the picture handed out, not the 400 by 112 of the file.
        QCOMPARE(size, QSize(100, 28));
        // The two dots would lead out of the picture folder to a text resource, so the result is a
        // null image.
        QVERIFY(provider.requestImage("xhdpi/../../i18n/content_en_US", &size, {}).isNull());
        // Only addresses of the "pictures" provider are turned into a path. A qrc address gives an
        // empty one, and so does the address of another image provider on the next line.
        QVERIFY(PictureProvider::resourcePath(QUrl("qrc:/qt/qml/MyTarsel/res/mdpi/tqvLogo1.png")).isEmpty());
        QVERIFY(PictureProvider::resourcePath(QUrl("image://tinted/mdpi/tqvLogo1")).isEmpty());
    }

    // Every picture is drawn at the three densities, at the same size in layout
    // units; but the background, which is stretched to the window, is drawn
    // small once (scripts/render-pictures).
    void picturesComeInThreeDensities()
    {
        const QString root = QStringLiteral(":/qt/qml/MyTarsel/res/");
        const QStringList names = QDir(root + "mdpi").entryList({ "*.png" });
        // Guards against an empty list, with which the comparisons and the loop below would pass
        // without checking a picture.
        QVERIFY(names.contains("tqvBackground2.png"));
        QVERIFY(names.contains("tqvNavigationBar2.png"));
        // entryList() sorts by name, so equal lists mean that each folder holds the same files.
        for (const QString &density : { QStringLiteral("hdpi"), QStringLiteral("xhdpi") })
            QCOMPARE(QDir(root + density).entryList({ "*.png" }), names);
        for (const QString &name : names) {
            if (name == QLatin1String("tqvBackground2.png"))
                continue;
            const QSize base = QImage(root + "mdpi/" + name).size();
            // A picture that cannot be read has the size 0 by 0; without this check it would match
            // other unreadable ones.
            QVERIFY2(!base.isEmpty(), qPrintable(name));
            for (const QString &density : { QStringLiteral("hdpi"), QStringLiteral("xhdpi") }) {
                const QSize size = QImage(root + density + '/' + name).size();
                const qreal scale = PictureResolver::scaleOfDensity(density);
                // One pixel of tolerance for rounding: a width of 25 times 1.5 is 37.5, which no
                // file can have exactly.
                QVERIFY2(qAbs(size.width() - base.width() * scale) <= 1
                                 && qAbs(size.height() - base.height() * scale) <= 1,
                         qPrintable(density + '/' + name));
            }
        }
    }

private:
    void signIn()
    {
        MySolvaneSession *session = MySolvaneSession::instance();
        // The spy is set up before the sign-in starts, so the signal cannot be missed.
        QSignalSpy connected(session, &MySolvaneSession::connected);
        session->initDesktopSession(USER, PASSWORD);
        QVERIFY(connected.wait(5000));
        QVERIFY(!session->oauthTokenSecret().isEmpty());
        // Drops the sign-in's own requests, so that the tests count only what they cause
        // themselves.
        QVERIFY(m_standin.clearRequests());
    }

    void loadHomeowner()
    {
        QSignalSpy complete(Model::instance(), &Model::complete);
        Model::initData();
        // The signal comes before the configuration's ETag is there, and a write needs that ETag
        // for its If-Match. The wait below therefore goes on, and it also allows for a call that
        // is still null.
        QVERIFY(complete.wait(10000));
        // The configuration read (for its ETag) ends the load.
        QTRY_VERIFY_WITH_TIMEOUT(Model::lastSyncCall && !Model::lastSyncCall->etag().isEmpty(), 5000);
        QVERIFY(m_standin.clearRequests());
    }

    // The home screen on its own, on the demo documents: a refresh of its
    // data sends nothing, and the test counts the refreshes by its state.
    void showHomeInDemo()
    {
        Model::initDemoData();
        m_navigator->setFirstView(QStringLiteral("TQVHomeView"));
        m_navigator->flush();
        QCOMPARE(m_navigator->topKind(), "TQVHomeView");
        m_refreshedHomes = 0;
        // Takes away a connection from an earlier call; with two of them each signal would be
        // counted twice.
        disconnect(m_counting);
        // Connected after the demo data is loaded, so that this first load does not count as a
        // refresh.
        m_counting = connect(Model::instance(), &Model::complete, this, [this] { ++m_refreshedHomes; });
        // Data older than 5000 ms makes refreshData() synchronise.
        const QDateTime later = QDateTime::currentDateTimeUtc().addSecs(60);
        // With the last synchronisation at the present time and the clock 60 seconds ahead, the
        // data looks about 60000 ms old, well past the limit.
        Model::lastSync = QDateTime::currentDateTimeUtc();
        // The time is captured by value because the function is called after this method has
        // returned; cleanup() takes it out again.
        Model::setClock([later] { return later; });
    }

    StandinProcess m_standin;
    // Declared before the application, so that it is still there when the application is
    // destroyed.
    std::unique_ptr<ScreenNavigator> m_navigator;
    std::unique_ptr<MyTarsel> m_app;
    // Counts the model's complete signals since showHomeInDemo(); 1 means that the home screen
    // reloaded its data once.
    int m_refreshedHomes = 0;
    QMetaObject::Connection m_counting;
};

// Also creates the application object that the windows and the font need. The class is defined in
// this source file, so its moc output has to be included after it.
QTEST_MAIN(TestMyTarsel)
#include "tst_mytarsel.moc"
