#pragma once

#include "events/mysolvanelisten.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QKeyEvent;
class QQmlComponent;
class QQmlEngine;

namespace views {
class ScreenNavigator;
}

// The application object: the root of the touch interface and the owner of
// the screen stack. Before any screen exists it initialises the model; it
// fixes the window's minimum size and the first screen (the sign-in screen);
// it keeps Model::isTablet in step with the window's size; when creation
// completes it makes or reads the analytics client id and starts the usage
// analytics tracker; whenever the
// application comes to the foreground while signed in it checks the service
// session (one attempt and up to retryMax retries, then it signs the user
// out); when it goes to the background with unsent edits it writes them back.
//
// It also turns the device keys into the screen stack's back and menu keys:
// Key_Back (and, on a desktop, Escape) is the back key, Key_Menu the menu key.
class MyTarsel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // A session refresh is running.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // Model::isTablet, for the layouts.
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY isTabletChanged)

public:
    static inline const QString WINDOW_TITLE = QStringLiteral("My Tarsel");
    static constexpr unsigned BACKGROUND_COLOR = 0x9DAEBA;
    static constexpr int MIN_WIDTH = 320;
    static constexpr int MIN_HEIGHT = 320;
    static constexpr int retryMax = 3;
    // The longest the application waits, when it quits, for the keychain to
    // take the stored items' last writes (a keychain that does not answer
    // must not keep it from ending).
    static constexpr int STORE_WRITES_QUIT_WAIT_MS = 3000;
    // The application's own plain store, apart from the model's.
    static inline const QString LOCAL_STORE = QStringLiteral("myTarsel");
    static inline const QString FIRST_VIEW = QStringLiteral("LoginViewScrolling");
    static inline const QString HOME_VIEW = QStringLiteral("TQVHomeView");
    // The narrow sans the style sheet asks for (metric-compatible with Arial Narrow).
    static inline const QString MAIN_QML = QStringLiteral("qrc:/qt/qml/MyTarsel/Main.qml");
    static inline const QString FONT_FAMILY = QStringLiteral("Liberation Sans Narrow");
    // The busy indicator the sign-in screen shows while it signs in; it
    // brings the Quick Controls, which the first screen does without.
    static inline const QString BUSY_INDICATOR_QML =
            QStringLiteral("qrc:/qt/qml/MyTarsel/components/BusyIndicatorContainer.qml");

    // The launch parameters: the command-line options --apiURL, --location
    // and --system; anything else on the command line is left alone.
    struct LaunchParameters
    {
        QString apiURL;
        QString location;
        QString system;
    };
    static LaunchParameters parseLaunchParameters(const QStringList &arguments);
    // Hands them to the model (Model::launchApiUrl and the others).
    static void applyLaunchParameters(const LaunchParameters &parameters);

    explicit MyTarsel(views::ScreenNavigator *navigator, QObject *parent = nullptr);
    ~MyTarsel() override;

    // The application object QML sees as the singleton MyTarsel.
    static MyTarsel *instance();
    static MyTarsel *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    views::ScreenNavigator *navigator() const { return m_navigator; }

    // Start-up, before the first screen: Model::init(), the texts of the
    // model's locale chain and the application's font.
    void init();
    // The screen kinds the stack can show.
    void registerScreens();
    // What init() does but the stored items, which Model::loadLocalItems()
    // reads once the first frame is shown; then the main window (Main.qml)
    // made in the engine,
    // creationCompleteHandler() (so that the tracker sees the first screen),
    // attachWindow(), the window shown and addedToStageHandler().
    // False when the window could not be made.
    bool start(QQmlEngine *engine);
    // Readies in the background what the press of sign-in would otherwise
    // wait for (the TLS set-up and the busy indicator with the Quick Controls),
    // so that its request leaves at once: start() calls it once the first
    // frame is drawn; it prepares then when the sign-in form holds a user
    // name or password, else as soon as one is typed (the demo needs none).
    void prepareSignIn(QQmlEngine *engine);
    // Begins compiling the window and the first screen's layout on the
    // engine's loader thread; start() calls it first.
    void compileInBackground(QQmlEngine *engine);
    // Loads the busy indicator, and the Quick Controls with it, in the background.
    void preloadBusyIndicator(QQmlEngine *engine);
    QQuickWindow *window() const { return m_window; }
    // The window is there: minimum size, device keys, resizes, activation,
    // and the first screen, the sign-in screen with no data.
    void attachWindow(QQuickWindow *window);
    // Creation is complete: the analytics client id is read from the store
    // "myTarsel" (made with AnalyticsTracker::generateClientId() and stored
    // when absent) and AnalyticsTracker::init() starts the tracker on the
    // configured endpoint.
    void creationCompleteHandler();
    // The window is shown: the tablet flag, and the normal (not full-screen) state.
    void addedToStageHandler();
    void resizeHandler();
    // Model::isTablet becomes true exactly when width and height both reach
    // Model::MIN_TABLET_WIDTH (layout units).
    static void checkIsTablet(const QSizeF &size);

    // QGuiApplication::applicationStateChanged: a change to active is the
    // activation, a change away from active the deactivation.
    void applicationStateChangedHandler(Qt::ApplicationState state);
    void activateHandler();
    void deactivateHandler();
    void refreshSession();
    // The application quits: waits (at most STORE_WRITES_QUIT_WAIT_MS) for
    // the stored items' writes under way, so that a choice made just before
    // quitting, such as forgetting the password, is kept.
    void quitHandler();
    void resetRetries() { m_retryRefresh = 0; }

    bool isLoading() const { return m_isLoading; }
    int retryRefresh() const { return m_retryRefresh; }
    bool isTablet() const;
    // The analytics client id, once creation is complete.
    QString clientId() const { return m_clientId; }

    // A device key as the window received it; true when it was used.
    bool handleKey(QKeyEvent *event);

signals:
    void isLoadingChanged();
    void isTabletChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setLoading(bool loading);
    void stopListening();
    void refreshConnectHandler();
    void refreshErrorHandler();
    void refreshData();
    void signOut();
    // init() less the stored items.
    void initTextsAndLooks();
    static void loadFont();

    static QPointer<MyTarsel> s_instance;

    QPointer<views::ScreenNavigator> m_navigator;
    QPointer<QQuickWindow> m_window;
    // The window start() made.
    QPointer<QQuickWindow> m_ownWindow;
    bool m_isLoading = false;
    int m_retryRefresh = 0;
    QString m_clientId;
    Qt::ApplicationState m_applicationState = Qt::ApplicationInactive;
    bool m_backKeyDown = false;
    MySolvaneListeners m_listeners{this};
    // Kept, so that what it loaded stays loaded.
    QPointer<QQmlComponent> m_busyIndicator;
    // Held until the first frame: the compilations compileInBackground() began.
    QList<QQmlComponent *> m_compiling;
    bool m_signInPrepared = false;
};
