#include "components/alertpopupcontainer.h"
#include "data/localstore.h"
#include "data/model.h"
#include "managers/mysolvanepopupmanager.h"
#include "net/mysolvanesession.h"
#include "screenlayout.h"
#include "standinprocess.h"
#include "views/signin/loginviewscrolling.h"
#include "views/base/screennavigator.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Refers to the QML module's plugin by name; where it is linked statically, the linker could
// otherwise drop it, and the page loaded from qrc in pageLayout() would lack its types.
Q_IMPORT_QML_PLUGIN(MyTarselPlugin)

using namespace views;

namespace {

const QString HOMEOWNER = QStringLiteral("homeowner@example.com");
const QString PASSWORD = QStringLiteral("Tarsel-2024!");
// Used both to arm failures and to pick out recorded requests, so the two are sure to mean the
// same call.
const QString SIGN_IN = QStringLiteral("/users/authenticated");
const QString LOGIN_VIEW = QStringLiteral("LoginViewScrolling");
// The sign-in screen has to ask for the home screen by this very name, or no HomeProbe is made and
// g_home.created stays false.
const QString HOME_VIEW = QStringLiteral("TQVHomeView");

// Stands in for the home screen: records what it was handed.
struct HomeCreation {
    bool created = false;
    // Starts as true so that a check for false passes only after the handler has run and found no
    // object.
    bool returnedObject = true;
};
// Global because the navigator creates the probe itself and the tests hold no pointer to it; the
// record also outlives the probe.
HomeCreation g_home;

class HomeProbe : public StackScreen
{
public:
    // Keeps only whether there was a returned object, not the object, so nothing here depends on
    // how long it lives.
    void creationCompleteHandler() override
    {
        g_home.created = true;
        g_home.returnedObject = bool(returnedObject());
    }
};

// The stored items as an encrypted store keeps them.
QHash<QString, QString> g_store;
// Counts each call of the writer, even one that stores the value already there, which comparing
// g_store would not show.
int g_storeWrites = 0;

} // namespace

// Qt Test runs init() and cleanup() around each test function and, where a function has a matching
// _data slot, around each of its rows. A row can therefore change services or stored items freely
// without undoing it.
class TestLoginView : public QObject
{
    Q_OBJECT

    StandinProcess m_standin;
    // Made in init() and deleted in cleanup(), so views taken from it must not be kept from one
    // row to the next.
    ScreenNavigator *m_navigator = nullptr;

    // Makes the sign-in screen the first view, hands it the data and returns it, or null if the
    // active view is of another type. The screen turns to its stored items during this call, so
    // services and g_store have to be prepared before it.
    LoginViewScrolling *start(const ScreenDataPtr &data = {})
    {
        m_navigator->setFirstView(LOGIN_VIEW, data);
        return qobject_cast<LoginViewScrolling *>(m_navigator->activeView());
    }

    // Sets the values on the view without a page. Passing false for remember is more than leaving
    // the box clear: it writes "false" and empties the stored name and password, so stored items a
    // test needs must not be set up before it.
    void fill(LoginViewScrolling *view, const QString &user, const QString &password, bool remember)
    {
        view->setUsername(user);
        view->setPassword(password);
        view->rememberCheckBoxChanged(remember);
    }

    // The keys go to the window and so to whichever item has the active focus; the caller has to
    // focus the field first. It goes byte by byte up to the closing zero, so the text has to be
    // ASCII.
    static void typeText(QWindow *window, const char *text)
    {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(window, *c);
    }

    // Gives an empty string when no popup is shown, so a comparison with the expected text fails
    // with both texts printed.
    static QString shownMessage()
    {
        AlertPopupContainer *popup = MySolvanePopupManager::shownPopup();
        return popup ? popup->titleLabelText() : QString();
    }

    // Until the stand-in has received nothing new for a while.
    void quiet()
    {
        // No size equals -1, so it takes at least two looks. Without traffic the first look notes
        // the size after 50 ms and the second finds it unchanged and returns after about 100 ms;
        // with steady traffic the loop gives up after 40 waits, about two seconds.
        qsizetype seen = -1;
        for (int i = 0; i < 40; ++i) {
            // qWait() keeps the event loop running, so replies and timers are handled during the
            // pause.
            QTest::qWait(50);
            const qsizetype now = m_standin.requestsJson().size();
            if (now == seen)
                return;
            seen = now;
        }
    }

private slots:
    void initTestCase()
    {
        // Comes before the first use of the local store, so any standard path looked up later
        // points to Qt's test location and not to the user's own data.
        QStandardPaths::setTestModeEnabled(true);
        LocalStore::instance()->preload({Model::LOCAL_STORAGE_API_URL});
        QVERIFY2(m_standin.start(), qPrintable(m_standin.errorString()));
        MySolvaneSession::apiURL = m_standin.baseUrl();
    }

    void init()
    {
        // A failure here ends the row before its body runs, so it is not mistaken for wrong
        // behaviour of the screen.
        QVERIFY(m_standin.reset());
        g_home = {};
        g_store.clear();
        g_storeWrites = 0;
        // Model::demoMode is static and demoButton() turns it on, so the mode is put back here and
        // again in cleanup().
        ScreenTest::resetModelState(ScreenTest::ModelMode::Live);
        m_navigator = new ScreenNavigator(nullptr);
        ScreenServices services;
        // A missing key reads as an empty string, so an item never stored and one stored empty
        // look alike to the screen.
        services.itemReader = [](const QString &key) { return g_store.value(key); };
        services.itemWriter = [](const QString &key, const QString &value) {
            g_store.insert(key, value);
            ++g_storeWrites;
        };
        m_navigator->setServices(services);
        // Both screens are registered with an empty URL instead of a layout: the tests work on the
        // view objects, and the layout tests load the page themselves through ScreenLayout.
        m_navigator->registerScreen<LoginViewScrolling>(LOGIN_VIEW, QUrl());
        m_navigator->registerScreen<HomeProbe>(HOME_VIEW, QUrl());
    }

    void cleanup()
    {
        // Comes first, while the screens still exist, so answers under way reach live objects and
        // late requests are recorded before the next reset().
        quiet();
        delete m_navigator;
        // Objects given to deleteLater() normally wait for the event loop. Delivering their events
        // here frees them before the model is reset and the next row begins.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ScreenTest::resetModelState(ScreenTest::ModelMode::Live);
    }

    // A sign-in with blanks around the name: sent and stored trimmed, stored
    // before the service answers; the data loads and the home screen
    // replaces the sign-in screen, finding no returned object.
    void signInReachesHome()
    {
        LoginViewScrolling *view = start();
        fill(view, QStringLiteral("  ") + HOMEOWNER + QStringLiteral(" "), PASSWORD + QStringLiteral("\t"), true);
        view->loginClicked();
        // No events have run since the click, so the loading state and the stored items checked
        // here must be set within loginClicked() itself.
        QVERIFY(view->isLoading());
        QVERIFY(!view->controlsEnabled());
        QVERIFY(view->busyIndicatorVisible());
        QCOMPARE(g_store.value(Model::LOCAL_STORAGE_USERNAME), HOMEOWNER);
        QCOMPARE(g_store.value(Model::LOCAL_STORAGE_PASSWORD), PASSWORD);
        QCOMPARE(g_store.value(Model::LOCAL_STORAGE_REMEMBER), QStringLiteral("true"));

        QTRY_VERIFY_WITH_TIMEOUT(g_home.created, 5000);
        QVERIFY(!g_home.returnedObject);
        QCOMPARE(m_navigator->kinds(), QStringList{HOME_VIEW});
        const QList<StandinRequest> signIns = m_standin.requests(QStringLiteral("POST"), SIGN_IN);
        QCOMPARE(signIns.size(), 1);
        const QString credentials = signIns.first().form.value(QStringLiteral("data"));
        // The brackets make the value fill its whole element: a name sent with a blank after it
        // would read ">name <", which does not contain ">name<".
        QVERIFY2(credentials.contains(QLatin1Char('>') + HOMEOWNER + QLatin1Char('<')), qPrintable(credentials));
        QVERIFY2(credentials.contains(QLatin1Char('>') + PASSWORD + QLatin1Char('<')), qPrintable(credentials));
        QVERIFY(MySolvaneSession::instance()->isSignedIn());
    }

    // The message of a failed sign-in, case by case; the form stays filled
    // and usable, and a ticked box keeps the credentials stored.
    void sessionErrors_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("misbehaviour");
        // The id of the expected message, looked up with Model::text(), so a change of wording
        // does not break the rows.
        QTest::addColumn<QString>("key");

        // Blanks are not empty input: the screen goes on and shows a message, whereas the empty
        // rows of loginDoesNothing_data() expect silence.
        QTest::newRow("blank name and password") << "   " << " " << "" << "error3";
        QTest::newRow("refused (status 400 or more)") << HOMEOWNER << "wrong" << "" << "error2";
        QTest::newRow("locked out (200, LockedOut)") << "locked@example.com" << PASSWORD << "" << "error4";
        QTest::newRow("200 without a token or error") << HOMEOWNER << PASSWORD << "no token" << "error3";
        QTest::newRow("200 with another message") << HOMEOWNER << PASSWORD << "other message" << "error3";
        QTest::newRow("no response") << HOMEOWNER << PASSWORD << "drop" << "error2";
        QTest::newRow("failure without a request") << HOMEOWNER << PASSWORD << "no call" << "error5";
    }

    void sessionErrors()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, misbehaviour);
        QFETCH(QString, key);

        // Armed before login() and for one request, so this row's sign-in uses it up. The first
        // two answer with status 200, which leaves only the body to show that the sign-in failed.
        if (misbehaviour == QLatin1String("no token"))
            QVERIFY(m_standin.failNext(QStringLiteral("POST"), SIGN_IN, 1, 200, "<session></session>"));
        else if (misbehaviour == QLatin1String("other message"))
            QVERIFY(m_standin.failNext(QStringLiteral("POST"), SIGN_IN, 1, 200,
                                       "<error><message>Maintenance</message></error>"));
        else if (misbehaviour == QLatin1String("drop"))
            QVERIFY(m_standin.dropNext(QStringLiteral("POST"), SIGN_IN, 1));
        else if (misbehaviour == QLatin1String("no call"))
            QVERIFY(m_standin.delayNext(QStringLiteral("POST"), SIGN_IN, 1, 300));

        LoginViewScrolling *view = start();
        fill(view, user, password, true);
        view->login();
        // The delay armed above holds the real answer back, so this event, dispatched by hand, is
        // the first the screen hears of its sign-in and must end the loading with error5.
        if (misbehaviour == QLatin1String("no call"))
            MySolvaneSession::instance()->dispatchEvent(MySolvaneEvent::ERROR);
        QTRY_VERIFY_WITH_TIMEOUT(!view->isLoading(), 10000);

        QCOMPARE(shownMessage(), Model::text(key));
        // Without a popup the message was empty and the comparison above has already returned from
        // the function, as QCOMPARE does on failure, so the pointer can be used here.
        QCOMPARE(MySolvanePopupManager::shownPopup()->closeButtonLabel(), Model::text(QStringLiteral("ok")));
        QVERIFY(view->controlsEnabled());
        // Compared with the untrimmed input: blanks are removed from what is sent and stored,
        // while the field keeps what was typed.
        QCOMPARE(view->username(), user);
        QCOMPARE(view->password(), password);
        QCOMPARE(g_store.value(Model::LOCAL_STORAGE_REMEMBER), QStringLiteral("true"));
        QCOMPARE(m_navigator->kinds(), QStringList{LOGIN_VIEW});
        if (misbehaviour != QLatin1String("no call"))
            QVERIFY(!MySolvaneSession::instance()->isSignedIn());
        else { // the real answer still comes, and nobody listens for it any more
            QTRY_VERIFY_WITH_TIMEOUT(MySolvaneSession::instance()->isSignedIn(), 5000);
            quiet();
            // The sign-in is the one request in total: its late success must not set off the
            // loading of data for a screen that has already reported a failure.
            QCOMPARE(m_standin.requests().size(), 1);
            QVERIFY(!view->isLoading());
        }
    }

    // Signed in, but the data does not load: the matching message, signed
    // out locally, the form usable again.
    void loadErrors_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("failSystem");
        QTest::addColumn<QString>("key");
        QTest::newRow("no location with a system") << "empty@example.com" << "Empty-2024!" << false << "error8";
        QTest::newRow("system load fails") << HOMEOWNER << PASSWORD << true << "error2";
    }

    void loadErrors()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, failSystem);
        QFETCH(QString, key);
        // The count of 10 keeps the failure in place if the system is asked for repeatedly; with
        // 1, a second attempt could succeed and the row would see no message.
        if (failSystem)
            QVERIFY(m_standin.failNext(QStringLiteral("GET"), QStringLiteral("/systems/SYS1"), 10, 500));

        LoginViewScrolling *view = start();
        fill(view, user, password, false);
        view->login();
        QTRY_VERIFY_WITH_TIMEOUT(!view->isLoading(), 10000);
        QCOMPARE(shownMessage(), Model::text(key));
        QVERIFY(!MySolvaneSession::instance()->isSignedIn());
        QVERIFY(!g_home.created);
        QVERIFY(view->controlsEnabled());
    }

    // What the screen does at start with the stored items and its data object.
    void startWithStoredItems_data()
    {
        QTest::addColumn<QString>("remember");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        // Hands over PREVENT_AUTO_LOGON, which holds back the sign-in but not the filling of the
        // form.
        QTest::addColumn<bool>("prevent");
        // Covers the ticked box and both fields, which are filled together or not at all.
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("signsIn");
        // The stored items come in after the screen is made (read from the
        // keychain in the background).
        QTest::addColumn<bool>("later");

        QTest::newRow("nothing stored") << "" << "" << "" << false << false << false << false;
        QTest::newRow("remembered") << "true" << HOMEOWNER << PASSWORD << false << true << true << false;
        QTest::newRow("remembered, prevented") << "true" << HOMEOWNER << PASSWORD << true << true << false << false;
        QTest::newRow("not remembered") << "false" << HOMEOWNER << PASSWORD << false << false << false << false;
        // The stored flag is compared with regard to case, so anything but "true" counts as not
        // remembered.
        QTest::newRow("remember not exactly true") << "TRUE" << HOMEOWNER << PASSWORD << false << false << false << false;
        // The name and the tick come back, but without a password no sign-in may start.
        QTest::newRow("no password kept") << "true" << HOMEOWNER << "" << false << true << false << false;
        QTest::newRow("remembered, items later") << "true" << HOMEOWNER << PASSWORD << false << true << true << true;
        QTest::newRow("prevented, items later") << "true" << HOMEOWNER << PASSWORD << true << true << false << true;
    }

    void startWithStoredItems()
    {
        QFETCH(QString, remember);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, prevent);
        QFETCH(bool, filled);
        QFETCH(bool, signsIn);
        QFETCH(bool, later);
        // Holds the callbacks of a screen that asks before the items are ready; the test plays the
        // keychain's part and releases them itself.
        std::vector<std::function<void()>> waiting;
        bool ready = false;
        if (later) {
            // Works on a copy of the current services, so the reader and writer set in init() stay
            // in use.
            ScreenServices services = m_navigator->services();
            services.itemsReadyWaiter = [&](QObject *, std::function<void()> then) {
                if (ready)
                    then();
                else
                    waiting.push_back(std::move(then));
            };
            m_navigator->setServices(services);
        }
        // Empty columns are not inserted, so they stand for keys that are absent from the store.
        if (!remember.isEmpty())
            g_store.insert(Model::LOCAL_STORAGE_REMEMBER, remember);
        if (!user.isEmpty())
            g_store.insert(Model::LOCAL_STORAGE_USERNAME, user);
        if (!password.isEmpty())
            g_store.insert(Model::LOCAL_STORAGE_PASSWORD, password);

        LoginViewScrolling *view = start(
                prevent ? ScreenData::create({{LoginViewScrolling::PREVENT_AUTO_LOGON, true}}) : ScreenDataPtr());
        if (later) {
            // The items are already in g_store at this point, so an empty name proves that the
            // screen waits for the callback before it reads them.
            QVERIFY(view->username().isEmpty());
            QVERIFY(!view->isLoading());
            QCOMPARE(waiting.size(), size_t(1));
            // Set before the callback runs, so if that asks for the items again it is answered at
            // once and not queued with nobody left to release it.
            ready = true;
            const auto then = std::move(waiting.front());
            then();
        }
        QCOMPARE(view->remember(), filled);
        QCOMPARE(view->username(), filled ? user : QString());
        QCOMPARE(view->password(), filled ? password : QString());
        // No events have run since the screen was filled, so this tells whether a sign-in was
        // started, not how it ended.
        QCOMPARE(view->isLoading(), signsIn);
        QCOMPARE(view->logoSource(), QStringLiteral("tqvLogo1"));
        QCOMPARE(view->logoPaddingRight(), 10);
        QCOMPARE(view->logoPaddingBottom(), 10);
        if (signsIn)
            QTRY_VERIFY_WITH_TIMEOUT(g_home.created, 5000);
        // Needed most where no sign-in is expected: an unwanted request gets time to arrive, so
        // that a count of 0 means something.
        quiet();
        QCOMPARE(m_standin.requests(QStringLiteral("POST"), SIGN_IN).size(), signsIn ? 1 : 0);
    }

    // On a platform without an encrypted store the password is never kept,
    // so a remembered user finds the name filled and no sign-in started.
    void plainStoreKeepsNoPassword()
    {
        m_navigator->setServices({}); // the real stored items
        // States the condition the test rests on: with an encrypted store the password would be
        // kept and the later checks would not apply.
        QVERIFY(!LocalStore::instance()->hasEncryptedStore());
        // These items lie outside g_store and init() does not clear them, so what an earlier run
        // left has to be emptied by hand.
        for (const QString &key : {Model::LOCAL_STORAGE_REMEMBER, Model::LOCAL_STORAGE_USERNAME,
                                   Model::LOCAL_STORAGE_PASSWORD})
            Model::saveLocalItem(key, QString());
        {
            // The enclosing block keeps this pointer from being used once the home screen has
            // replaced the view.
            LoginViewScrolling *view = start();
            fill(view, HOMEOWNER, PASSWORD, true);
            view->login();
            QTRY_VERIFY_WITH_TIMEOUT(g_home.created, 5000);
        }
        QVERIFY(Model::getLocalItem(Model::LOCAL_STORAGE_PASSWORD).isEmpty());
        quiet();
        m_standin.clearRequests();
        // Reaches the state of the "no password kept" row by a real sign-in and a second start,
        // not by prepared items.
        LoginViewScrolling *again = start();
        QCOMPARE(again->username(), HOMEOWNER);
        QVERIFY(again->password().isEmpty());
        QVERIFY(!again->isLoading());
        again->rememberCheckBoxChanged(false);
        QVERIFY(Model::getLocalItem(Model::LOCAL_STORAGE_USERNAME).isEmpty());
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_REMEMBER), QStringLiteral("false"));
    }

    // Unticking forgets at once; ticking stores nothing until a sign-in.
    void rememberBox()
    {
        g_store = {{Model::LOCAL_STORAGE_REMEMBER, "true"},
                   {Model::LOCAL_STORAGE_USERNAME, HOMEOWNER},
                   {Model::LOCAL_STORAGE_PASSWORD, PASSWORD}};
        // Without the flag these complete items would start a sign-in at once and the box would be
        // tested on a loading screen.
        LoginViewScrolling *view = start(ScreenData::create({{LoginViewScrolling::PREVENT_AUTO_LOGON, true}}));
        view->rememberCheckBoxChanged(false);
        QCOMPARE(g_store.value(Model::LOCAL_STORAGE_REMEMBER), QStringLiteral("false"));
        QCOMPARE(g_store.value(Model::LOCAL_STORAGE_USERNAME), QString());
        QCOMPARE(g_store.value(Model::LOCAL_STORAGE_PASSWORD), QString());
        // Taken after the unticking, whose own writes must not count: if that left the counter at
        // 3, it must still be 3 after the ticking.
        const int writes = g_storeWrites;
        view->rememberCheckBoxChanged(true);
        QCOMPARE(g_storeWrites, writes);
    }

    // Nothing at all happens with an empty input, or while signing in.
    void loginDoesNothing_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("twice");
        QTest::newRow("empty name") << "" << PASSWORD << false;
        QTest::newRow("empty password") << HOMEOWNER << "" << false;
        QTest::newRow("again while loading") << HOMEOWNER << PASSWORD << true;
    }

    void loginDoesNothing()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, twice);
        LoginViewScrolling *view = start();
        fill(view, user, password, false);
        view->login();
        if (twice)
            view->login();
        // Checked before quiet(), because by its end the sign-in may be over and the home screen
        // in place of this view. In the "twice" row the second call must neither stop the loading
        // nor send another request.
        QCOMPARE(view->isLoading(), twice);
        quiet();
        QCOMPARE(m_standin.requests(QStringLiteral("POST"), SIGN_IN).size(), twice ? 1 : 0);
        QVERIFY(!MySolvanePopupManager::shownPopup());
    }

    void enterKeySignsIn_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("signsIn");
        // Qt reports the main key and the one on the number pad as different codes, so each needs
        // a row.
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("another key") << int(Qt::Key_A) << false;
    }

    void enterKeySignsIn()
    {
        QFETCH(int, key);
        QFETCH(bool, signsIn);
        LoginViewScrolling *view = start();
        fill(view, HOMEOWNER, PASSWORD, false);
        view->keyDown(key);
        QCOMPARE(view->isLoading(), signsIn);
        if (signsIn)
            QTRY_VERIFY_WITH_TIMEOUT(g_home.created, 5000);
    }

    // The demo: the home screen at once, no request, stored items untouched.
    void demoButton()
    {
        g_store = {{Model::LOCAL_STORAGE_REMEMBER, "true"}, {Model::LOCAL_STORAGE_USERNAME, HOMEOWNER}};
        LoginViewScrolling *view = start(ScreenData::create({{LoginViewScrolling::PREVENT_AUTO_LOGON, true}}));
        const int writes = g_storeWrites;
        view->demoClicked();
        QVERIFY(Model::demoMode);
        // One pass of the event loop has to be enough, since the demo waits for no answer.
        QCoreApplication::processEvents();
        QVERIFY(g_home.created);
        QVERIFY(!g_home.returnedObject);
        QCOMPARE(g_storeWrites, writes);
        quiet();
        QVERIFY(m_standin.requests().isEmpty());
    }

    void forgotButtonOpensResetPage()
    {
        QList<QUrl> opened;
        ScreenServices services = m_navigator->services();
        // Records the address instead of opening a browser; comparing the whole list afterwards
        // also shows that it was opened just once.
        services.urlOpener = [&opened](const QUrl &url) { opened.append(url); };
        m_navigator->setServices(services);
        start()->forgotClicked();
        QCOMPARE(opened, QList<QUrl>{QUrl(MySolvaneSession::FORGOT_PASSWORD_URL)});
        QVERIFY(opened.first().path().endsWith(QStringLiteral("/Account/ForgotPassword")));
    }

    void analyticsName()
    {
        const AnalyticsViewData analytics = start()->getAnalyticsData();
        QCOMPARE(analytics.title(), QStringLiteral("Login"));
        QVERIFY(analytics.parameters().isEmpty());
    }

    // The layout: typing reaches the screen, loading disables the form, and
    // the password's clear text is not readable through accessibility.
    void pageLayout()
    {
        LoginViewScrolling *view = start(ScreenData::create({{LoginViewScrolling::PREVENT_AUTO_LOGON, true}}));
        ScreenLayout layout(QUrl(QStringLiteral("qrc:/qt/qml/MyTarsel/views/signin/LoginViewScrollingPage.qml")), view);
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        QQuickWindow &window = *layout.window();

        QQuickItem *username = layout.item(QStringLiteral("usernameInput"));
        QQuickItem *password = layout.item(QStringLiteral("passwordInput"));
        QVERIFY(username && password);
        username->forceActiveFocus();
        typeText(&window, "me@example.com");
        QCOMPARE(view->username(), QStringLiteral("me@example.com"));
        password->forceActiveFocus();
        typeText(&window, "s3cret-word");
        QCOMPARE(view->password(), QStringLiteral("s3cret-word"));

        // Everything assistive technology can reach from the window.
        QStringList texts;
        int passwordEdits = 0;
        for (QAccessibleInterface *node : ScreenTest::accessibleNodes(&window)) {
            texts << node->text(QAccessible::Name) << node->text(QAccessible::Value);
            // The text interface is another way to a field's content besides its name and value,
            // so it is collected too.
            if (QAccessibleTextInterface *text = node->textInterface())
                texts << text->text(0, text->characterCount());
            if (node->state().passwordEdit)
                ++passwordEdits;
        }
        // Shows that the walk really reaches the input fields; on an empty list the password check
        // below would pass without proving anything.
        QVERIFY(texts.contains(QStringLiteral("me@example.com")));
        QCOMPARE(passwordEdits, 1);
        // Looks for part of the typed word in the joined texts, so a value that is only partly
        // masked fails as well.
        QVERIFY(!texts.join(QLatin1Char('|')).contains(QStringLiteral("s3cret")));

        // Assistive technology operates the controls as a tap does.
        QVERIFY(layout.press(QStringLiteral("rememberCheckBox"), QAccessibleActionInterface::toggleAction()));
        QVERIFY(view->remember());
        QCOMPARE(g_store.value(Model::LOCAL_STORAGE_REMEMBER), QString()); // stored at sign-in only
        QVERIFY(layout.press(QStringLiteral("loginButton")));
        QVERIFY(view->isLoading());
        QVERIFY(!layout.item(QStringLiteral("loginButton"))->isEnabled());
        QVERIFY(!password->isEnabled());
        // item() is expected to find the indicator only during loading; the last check of this
        // test is the counterpart.
        QVERIFY(layout.item(QStringLiteral("busyIndicator")));
        QTRY_VERIFY_WITH_TIMEOUT(!view->isLoading(), 5000); // unknown user: refused
        QVERIFY(layout.item(QStringLiteral("loginButton"))->isEnabled());
        QVERIFY(!layout.item(QStringLiteral("busyIndicator")));
    }

    // The form has room for each of its texts and controls from the smallest
    // window to a tablet's (it scrolls where it is taller than the window),
    // and assistive technology reads every text it shows, the placeholder
    // of the empty user name included.
    void pageLayoutFits_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smallest") << QSize(320, 320);
        QTest::newRow("phone") << QSize(360, 640);
        QTest::newRow("phone sideways") << QSize(640, 360);
        QTest::newRow("tablet") << QSize(800, 1280);
    }

    void pageLayoutFits()
    {
        QFETCH(QSize, size);
        LoginViewScrolling *view = start(ScreenData::create({{LoginViewScrolling::PREVENT_AUTO_LOGON, true}}));
        ScreenLayout layout(QUrl(QStringLiteral("qrc:/qt/qml/MyTarsel/views/signin/LoginViewScrollingPage.qml")), view, size);
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        QVERIFY_LAYOUT_FITS(layout.root(), size);
        // Nothing is stored, so the user name is empty and its placeholder has to be on show for
        // the checks of the texts that follow.
        QVERIFY(layout.item(QStringLiteral("placeholder"))->isVisible());
        QVERIFY_TEXTS_EXPOSED(layout.root());
        QVERIFY_NAMES_SHOWN(layout.root());
    }
};

// Creates the GUI application that the windows and key clicks need. The include below it brings in
// the moc output, which a Q_OBJECT class defined in a .cpp file requires.
QTEST_MAIN(TestLoginView)
#include "tst_loginview.moc"
