/*
 * Brings the application up and then handles what concerns it as a whole: launch options, font,
 * screens, window, session refresh, sign-out and keys. start() registers the screens, makes the
 * window while layouts compile in the background, and leaves the stored items and the network
 * preparation until after the first frame. Afterwards events drive it: window sizes decide the
 * tablet flag, changes of the application state refresh the session or send changes, and key
 * events pass through eventFilter() to the navigator. m_isLoading and m_listeners together
 * describe the one session refresh that may be running.
 */
#include "mytarsel.h"

#include "analytics/analyticstracker.h"
#include "data/localstore.h"
#include "data/model.h"
#include "managers/mysolvanepopupmanager.h"
#include "net/mysolvanenetwork.h"
#include "net/mysolvanesession.h"
#include "pictureresolver.h"
#include "views/signin/loginviewscrolling.h"
#include "views/base/screennavigator.h"
#include "views/home/tqvfanview.h"
#include "views/home/tqvhomeview.h"
#include "views/home/tqvmodeview.h"
#include "views/home/tqvsetpointview.h"
#include "views/schedule/tqvscheduleeditview.h"
#include "views/schedule/tqvschedulestatusview.h"
#include "views/schedule/tqvscheduleview.h"
#include "views/setup/tqvaboutview.h"
#include "views/setup/tqvbrightnessview.h"
#include "views/setup/tqvhumidityview.h"
#include "views/setup/tqvmenuview.h"
#include "views/setup/tqvremindersview.h"
#include "views/setup/tqvserviceview.h"
#include "views/setup/tqvsoundsview.h"
#include "views/setup/tqvwifiapiurlview.h"
#include "views/setup/tqvwifimenuview.h"
#include "views/zones/tqvzonemenuview.h"
#include "views/zones/tqvzonenameeditview.h"
#include "views/zones/tqvzonenamesview.h"
#include "views/zones/tqvzonestatusview.h"
#include "views/base/stackscreen.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <utility>

Q_LOGGING_CATEGORY(lcApp, "mytarsel.app")

QPointer<MyTarsel> MyTarsel::s_instance;

// Takes the whole argument list, program name included, since the parser skips the first entry. An
// option not given comes back as an empty string.
MyTarsel::LaunchParameters MyTarsel::parseLaunchParameters(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption apiUrl(QStringLiteral("apiURL"),
                                    QStringLiteral("Base address of the service."),
                                    QStringLiteral("url"));
    const QCommandLineOption location(QStringLiteral("location"),
                                      QStringLiteral("Location to select."),
                                      QStringLiteral("id"));
    const QCommandLineOption system(QStringLiteral("system"),
                                    QStringLiteral("System to select."), QStringLiteral("id"));
    parser.addOptions({ apiUrl, location, system });
    // Lets a word follow a single dash: "-system 2" sets system to "2". By default the parser
    // would read that word as the short options s, y, s and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Options the toolkit or a test harness adds are not ours to refuse:
    // the known ones are read all the same.
    if (!parser.parse(arguments))
        qCDebug(lcApp) << "command line:" << parser.errorText();
    return { parser.value(apiUrl), parser.value(location), parser.value(system) };
}

void MyTarsel::applyLaunchParameters(const LaunchParameters &parameters)
{
    Model::launchApiUrl = parameters.apiURL;
    Model::launchLocation = parameters.location;
    Model::launchSystem = parameters.system;
}

MyTarsel::MyTarsel(views::ScreenNavigator *navigator, QObject *parent)
    : QObject(parent), m_navigator(navigator)
{
    // The first object made stays the instance; the QPointer turns null again when that object is
    // destroyed.
    if (!s_instance)
        s_instance = this;
    connect(Model::instance(), &Model::propertyChange, this, [this](const QString &property) {
        if (property == QLatin1String("isTablet"))
            emit isTabletChanged();
    });
    // A refresh under way at a sign-out never answers: it ends with it.
    connect(MySolvaneSession::instance(), &MySolvaneSession::signedOut, this, [this] {
        stopListening();
        setLoading(false);
    });
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &MyTarsel::quitHandler);
}

MyTarsel::~MyTarsel()
{
    // The handlers capture this, so the waits end first. The window is deleted here, while the
    // engine that made it still exists in main().
    stopListening();
    delete m_ownWindow;
}

MyTarsel *MyTarsel::instance()
{
    return s_instance;
}

MyTarsel *MyTarsel::create(QQmlEngine *, QJSEngine *)
{
    // Null when no MyTarsel has been made yet. Otherwise ownership stays with C++, because main()
    // keeps the object on its stack and the engine must not delete it.
    MyTarsel *application = instance();
    if (application)
        QQmlEngine::setObjectOwnership(application, QQmlEngine::CppOwnership);
    return application;
}

bool MyTarsel::isTablet() const
{
    return Model::isTablet();
}

// Prepares the model, the texts and the font without a window. start() does not call it, but takes
// the split path: initDeferringItems() at once and loadLocalItems() after the first frame.
void MyTarsel::init()
{
    Model::init();
    initTextsAndLooks();
}

void MyTarsel::initTextsAndLooks()
{
    Model::installTranslators();
    loadFont();
    // Touch interaction: the controls' touch-sized style of their own, the
    // same on every platform (unless the environment asks for another). Set
    // through the environment, so that the controls' library loads only with
    // the first screen that imports them.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
}

bool MyTarsel::start(QQmlEngine *engine)
{
    // Where the module MyTarsel lies (Qt 6.4 does not look there by itself).
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Comes before compileInBackground(), which asks the navigator for the first screen's layout.
    registerScreens();
    compileInBackground(engine);
    // The stored items come from the keychain after the first frame (the
    // sign-in screen waits for them); the address given at launch holds now.
    Model::initDeferringItems();
    Model::initSession();
    initTextsAndLooks();
    // Made from the compilation begun above, once it is done.
    QQmlComponent component(engine, QUrl(MAIN_QML));
    // create() gives null when the file fails to load, and the cast gives null for a root that is
    // no window. Both end in false, on which main() exits with 1; deleting a null root does
    // nothing.
    QObject *root = component.create();
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        qCCritical(lcApp) << "the main window could not be made:" << component.errorString();
        delete root;
        return false;
    }
    m_ownWindow = window;
    // Found by its objectName in the window's file. The navigator gets it before attachWindow()
    // sets the first view.
    if (m_navigator)
        m_navigator->setStackView(window->findChild<QQuickItem *>(QStringLiteral("navigator")));
    // The tracker runs before the first screen is shown, so that the
    // sign-in screen is reported too.
    creationCompleteHandler();
    attachWindow(window);
    // frameSwapped may come from the render thread; the queued connection runs this in the
    // object's own thread, and once. The background compilations are no longer needed by then, and
    // exchange() empties the list before its components are deleted.
    connect(window, &QQuickWindow::frameSwapped, this, [this, engine] {
        qDeleteAll(std::exchange(m_compiling, {}));
        Model::loadLocalItems();
        prepareSignIn(engine);
    },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    window->show();
    addedToStageHandler();
    return true;
}

void MyTarsel::compileInBackground(QQmlEngine *engine)
{
    // The window's file and the first screen's layout compile on the
    // engine's loader thread while this thread sets up the texts and the
    // fonts and then makes the window; each is then made from its finished
    // compilation.
    QList<QUrl> files{ QUrl(MAIN_QML) };
    if (m_navigator)
        files.append(m_navigator->layoutUrl(FIRST_VIEW));
    for (const QUrl &file : std::as_const(files)) {
        if (file.isValid())
            m_compiling.append(new QQmlComponent(engine, file, QQmlComponent::Asynchronous, this));
    }
}

// Starts the network preparation and the loading of the busy indicator, either at once or at the
// first change of a field. It does so at once when the sign-in form is not the active screen or
// already has something filled in.
void MyTarsel::prepareSignIn(QQmlEngine *engine)
{
    auto prepare = [this, engine] {
        // Both fields are connected, so this can run twice: typing the user name prepares, and the
        // first change of the password then returns here.
        if (m_signInPrepared)
            return;
        m_signInPrepared = true;
        MySolvaneNetwork::prepareInBackground();
        preloadBusyIndicator(engine);
    };
    auto *form = m_navigator ? qobject_cast<views::LoginViewScrolling *>(m_navigator->activeView())
                             : nullptr;
    if (!form || !form->username().isEmpty() || !form->password().isEmpty()) {
        prepare();
        return;
    }
    // Nothing typed yet: whoever takes the demo needs none of it.
    for (auto changed : { &views::LoginViewScrolling::usernameChanged,
                          &views::LoginViewScrolling::passwordChanged })
        connect(form, changed, this, prepare, Qt::SingleShotConnection);
}

void MyTarsel::preloadBusyIndicator(QQmlEngine *engine)
{
    if (m_busyIndicator || !engine)
        return;
    m_busyIndicator = new QQmlComponent(engine, QUrl(BUSY_INDICATOR_QML),
                                        QQmlComponent::Asynchronous, this);
}

// Ties each kind to its class and its layout file. The file name is built from the kind, so
// changing the text of a kind also means renaming its layout.
void MyTarsel::registerScreens()
{
    if (!m_navigator)
        return;
    // The screens a kind names, each laid out by <Kind>Page.qml of its area.
    const auto page = [](const char *area, const QString &kind) {
        // The area "home" and a kind "X" give views/home/XPage.qml inside the module.
        return QUrl(QStringLiteral("qrc:/qt/qml/MyTarsel/views/%1/%2Page.qml").arg(QLatin1String(area), kind));
    };
    m_navigator->registerScreen<views::LoginViewScrolling>(FIRST_VIEW, page("signin", FIRST_VIEW));
    m_navigator->registerScreen<views::TQVHomeView>(HOME_VIEW, page("home", HOME_VIEW));
    using views::TQVHomeView;
    const QString &setpoint = TQVHomeView::SETPOINT_VIEW;
    const QString &mode = TQVHomeView::MODE_VIEW;
    const QString &fan = TQVHomeView::FAN_VIEW;
    const QString &menu = TQVHomeView::MENU_VIEW;
    m_navigator->registerScreen<views::TQVSetpointView>(setpoint, page("home", setpoint));
    m_navigator->registerScreen<views::TQVModeView>(mode, page("home", mode));
    m_navigator->registerScreen<views::TQVFanView>(fan, page("home", fan));
    m_navigator->registerScreen<views::TQVMenuView>(menu, page("setup", menu));
    m_navigator->registerScreen<views::TQVWifiMenuView>(views::TQVMenuView::WIFI_MENU_VIEW,
                                                        page("setup", views::TQVMenuView::WIFI_MENU_VIEW));
    m_navigator->registerScreen<views::TQVWifiApiUrlView>(views::TQVWifiMenuView::WIFI_API_URL_VIEW,
                                                          page("setup", views::TQVWifiMenuView::WIFI_API_URL_VIEW));

    // The schedule menu, the schedule status screen and the schedule editor.
    m_navigator->registerScreen<views::TQVScheduleView>(views::TQVMenuView::SCHEDULE_VIEW,
                                                        page("schedule", views::TQVMenuView::SCHEDULE_VIEW));
    m_navigator->registerScreen<views::TQVScheduleStatusView>(
            views::TQVScheduleView::STATUS_VIEW, page("schedule", views::TQVScheduleView::STATUS_VIEW));
    m_navigator->registerScreen<views::TQVScheduleEditView>(
            views::TQVScheduleStatusView::EDIT_VIEW, page("schedule", views::TQVScheduleStatusView::EDIT_VIEW));

    // The zone screens and the settings screens the setup menu opens, by
    // their class names.
    using namespace views;
    m_navigator->registerScreen<TQVZoneMenuView>(TQVMenuView::ZONE_MENU_VIEW,
                                                 page("zones", TQVMenuView::ZONE_MENU_VIEW));
    m_navigator->registerScreen<TQVZoneStatusView>(TQVZoneMenuView::ZONE_STATUS_VIEW,
                                                   page("zones", TQVZoneMenuView::ZONE_STATUS_VIEW));
    m_navigator->registerScreen<TQVZoneNamesView>(TQVZoneMenuView::ZONE_NAMES_VIEW,
                                                  page("zones", TQVZoneMenuView::ZONE_NAMES_VIEW));
    m_navigator->registerScreen<TQVZoneNameEditView>(TQVZoneNamesView::ZONE_NAME_EDIT_VIEW,
                                                     page("zones", TQVZoneNamesView::ZONE_NAME_EDIT_VIEW));
    // The constant belongs to the zone menu, yet the layout lies in the setup area.
    m_navigator->registerScreen<TQVBrightnessView>(TQVZoneMenuView::BRIGHTNESS_VIEW,
                                                   page("setup", TQVZoneMenuView::BRIGHTNESS_VIEW));
    m_navigator->registerScreen<TQVHumidityView>(TQVMenuView::HUMIDITY_VIEW,
                                                 page("setup", TQVMenuView::HUMIDITY_VIEW));
    m_navigator->registerScreen<TQVSoundsView>(TQVMenuView::SOUNDS_VIEW,
                                               page("setup", TQVMenuView::SOUNDS_VIEW));
    m_navigator->registerScreen<TQVRemindersView>(TQVMenuView::REMINDERS_VIEW,
                                                  page("setup", TQVMenuView::REMINDERS_VIEW));
    m_navigator->registerScreen<TQVServiceView>(TQVMenuView::SERVICE_VIEW,
                                                page("setup", TQVMenuView::SERVICE_VIEW));
    m_navigator->registerScreen<TQVAboutView>(TQVMenuView::ABOUT_VIEW,
                                              page("setup", TQVMenuView::ABOUT_VIEW));
}

void MyTarsel::loadFont()
{
    // An installed family is used as it is. The files are tried only when it is missing, a file
    // that does not exist is passed over silently, and the second check below decides whether the
    // default font stays.
    if (!QFontDatabase::families().contains(FONT_FAMILY)) {
        static const char *const files[] = {
            "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf",
            "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf",
        };
        for (const char *file : files) {
            if (QFileInfo::exists(QString::fromLatin1(file))
                && QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
                qCWarning(lcApp) << "could not load the font" << file;
        }
    }
    if (!QFontDatabase::families().contains(FONT_FAMILY)) {
        qCWarning(lcApp) << "the font" << FONT_FAMILY << "is missing; using the default";
        return;
    }
    QFont font(FONT_FAMILY);
    font.setPixelSize(16);
    QGuiApplication::setFont(font);
    // Its regular and bold faces load now, while the engine's loader thread
    // is still compiling the window, rather than with the first texts laid
    // out.
    for (const bool bold : { false, true }) {
        font.setBold(bold);
        // Asking for the height makes Qt load the face; the value itself is not needed.
        QFontMetricsF(font).height();
    }
}

// With null, the window before loses the key filter and no new one is watched; the state
// connection and the first view are set up all the same.
void MyTarsel::attachWindow(QQuickWindow *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window) {
        window->setTitle(WINDOW_TITLE);
        window->setMinimumSize(QSize(MIN_WIDTH, MIN_HEIGHT));
        window->installEventFilter(this);
        connect(window, &QWindow::widthChanged, this, &MyTarsel::resizeHandler);
        connect(window, &QWindow::heightChanged, this, &MyTarsel::resizeHandler);
        connect(window, &QWindow::screenChanged, this, [window] {
            PictureResolver::instance()->setDevicePixelRatio(window->devicePixelRatio());
        });
        PictureResolver::instance()->setDevicePixelRatio(window->devicePixelRatio());
    }
    // Unique, because a second call would otherwise deliver each state change twice. The flag
    // works with a member function but not with a lambda.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            &MyTarsel::applicationStateChangedHandler, Qt::UniqueConnection);
    // Taken now so that the first change is judged against the present state: an application that
    // is already active does not start a refresh when it is reported active again.
    m_applicationState = QGuiApplication::applicationState();
    if (m_navigator)
        m_navigator->setFirstView(FIRST_VIEW);
}

void MyTarsel::creationCompleteHandler()
{
    // The id is made once and stored, so that later starts report to the tracker under the same
    // one.
    QString id = LocalStore::plainItem(LOCAL_STORE, Model::LOCAL_STORAGE_CLIENT_ID);
    if (id.isEmpty()) {
        id = AnalyticsTracker::generateClientId();
        LocalStore::setPlainItem(LOCAL_STORE, Model::LOCAL_STORAGE_CLIENT_ID, id);
    }
    m_clientId = id;
    AnalyticsTracker::init(AnalyticsTracker::configuredTrackingUrl(),
                           AnalyticsTracker::configuredTrackingId(), id, m_navigator);
}

void MyTarsel::addedToStageHandler()
{
    // Sets the tablet flag for the size the window already has, which need not have caused a size
    // change since the signals were connected.
    resizeHandler();
    if (m_window && (m_window->windowStates() & Qt::WindowFullScreen))
        m_window->showNormal();
}

void MyTarsel::resizeHandler()
{
    if (m_window)
        checkIsTablet(m_window->size());
}

void MyTarsel::checkIsTablet(const QSizeF &size)
{
    // Both sides must reach the limit, so turning a device does not change the answer: a long but
    // low window is no tablet.
    Model::setIsTablet(size.width() >= Model::MIN_TABLET_WIDTH
                       && size.height() >= Model::MIN_TABLET_WIDTH);
}

void MyTarsel::applicationStateChangedHandler(Qt::ApplicationState state)
{
    const Qt::ApplicationState previous = m_applicationState;
    m_applicationState = state;
    // Only crossing into or out of the active state counts: Active to Inactive calls
    // deactivateHandler(), and a further step from Inactive to Suspended calls nothing.
    if (state == Qt::ApplicationActive && previous != Qt::ApplicationActive)
        activateHandler();
    else if (state != Qt::ApplicationActive && previous == Qt::ApplicationActive)
        deactivateHandler();
}

void MyTarsel::activateHandler()
{
    // An empty token secret is taken to mean that there is no session to refresh.
    if (MySolvaneSession::instance()->oauthTokenSecret().isEmpty())
        return;
    resetRetries();
    refreshSession();
}

void MyTarsel::deactivateHandler()
{
    // Changes are sent on leaving the active state, unless a session refresh is still running.
    if (!MySolvaneSession::instance()->oauthTokenSecret().isEmpty() && Model::systemHasChanges()
        && !m_isLoading)
        Model::syncData();
}

void MyTarsel::quitHandler()
{
    LocalStore *store = LocalStore::instance();
    if (!store->hasPendingWrites())
        return;
    // Holds up the quit only when writes are pending, and for a limited time; whatever is left
    // then is logged.
    store->waitForWrites(STORE_WRITES_QUIT_WAIT_MS);
    if (store->hasPendingWrites())
        qCWarning(lcApp) << "the keychain did not take the last stored items in time";
}

void MyTarsel::refreshSession()
{
    // One refresh at a time. The flag is set before the request starts, so even an answer that
    // arrives during session->refreshSession() finds it set and can clear it.
    if (m_isLoading)
        return;
    setLoading(true);
    MySolvaneSession *session = MySolvaneSession::instance();
    const auto failed = [this](const MySolvaneEvent &) { refreshErrorHandler(); };
    // Whichever of the three comes first ends the wait for the other two. Both kinds of error lead
    // to the same retry.
    m_listeners.once(session, {
        {MySolvaneEvent::CONNECT, [this](const MySolvaneEvent &) { refreshConnectHandler(); }},
        {MySolvaneEvent::ERROR, failed},
        {MySolvaneEvent::SESSION_ERROR, failed},
    });
    session->refreshSession();
}

void MyTarsel::stopListening()
{
    m_listeners.stopAll();
}

void MyTarsel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void MyTarsel::refreshConnectHandler()
{
    setLoading(false);
    stopListening();
    refreshData();
}

void MyTarsel::refreshData()
{
    views::StackScreen *top = m_navigator ? m_navigator->activeView() : nullptr;
    if (!top)
        return;
    // Screens live in the namespace "views"; only the home screen refreshes.
    if (QLatin1String(top->metaObject()->className()) != QLatin1String("views::TQVHomeView"))
        return;
    static_cast<views::TQVHomeView *>(top)->refreshData();
}

void MyTarsel::refreshErrorHandler()
{
    // Cleared before the retry, since refreshSession() returns at once while loading is set.
    setLoading(false);
    stopListening();
    // The first attempt is not counted: with a retryMax of 2 and a count starting at 0, the first
    // and second failures are each followed by a new attempt, and the third signs out.
    if (m_retryRefresh < retryMax) {
        ++m_retryRefresh;
        refreshSession();
        return;
    }
    qCInfo(lcApp) << "the session could not be refreshed; signing out";
    signOut();
}

void MyTarsel::signOut()
{
    MySolvaneSession::instance()->logout();
    Model::logout();
    if (!m_navigator)
        return;
    // The stack is cut back before its remaining screen is replaced by the sign-in screen, so that
    // the back key does not lead into the screens of the ended session.
    m_navigator->popToFirstView(views::ScreenNavigator::SlideRight);
    m_navigator->replaceView(FIRST_VIEW, {}, views::ScreenNavigator::SlideRight);
}

// Returns true when the event is used up, which keeps it from the window. m_backKeyDown remembers
// whether the press was taken, so that its repeats and its release get the same answer.
bool MyTarsel::handleKey(QKeyEvent *event)
{
    bool back = event->key() == Qt::Key_Back;
#if !defined(Q_OS_ANDROID) && !defined(Q_OS_IOS)
    back = back || event->key() == Qt::Key_Escape;
#endif
    const bool press = event->type() == QEvent::KeyPress;
    if (back) {
        // The release of a press that was taken returns true and clears the flag; after a press
        // left to the platform it returns false, so the platform sees both halves.
        if (!press) {
            const bool wasDown = m_backKeyDown;
            m_backKeyDown = false;
            return wasDown;
        }
        // Holding the key down goes back once, not once per repeat.
        if (event->isAutoRepeat())
            return m_backKeyDown;
        // A modal message takes all input: the back key does nothing.
        if (MySolvanePopupManager::isModalOpen()) {
            m_backKeyDown = true;
            return true;
        }
        // Unhandled (a single screen on the stack), the key goes on to the
        // platform, which may close the application.
        m_backKeyDown = m_navigator && m_navigator->backKey();
        return m_backKeyDown;
    }
    // Used up in every case, release and repeats included, but passed to the navigator only on a
    // first press with no modal message open.
    if (event->key() == Qt::Key_Menu) {
        if (press && !event->isAutoRepeat() && m_navigator && !MySolvanePopupManager::isModalOpen())
            m_navigator->menuKey();
        return true;
    }
    return false;
}

bool MyTarsel::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is checked before the cast, which is valid only for key events; everything
    // else goes to the base class.
    if (watched == m_window
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return handleKey(static_cast<QKeyEvent *>(event));
    return QObject::eventFilter(watched, event);
}
