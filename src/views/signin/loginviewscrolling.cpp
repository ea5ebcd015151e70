#include "views/signin/loginviewscrolling.h"

#include "data/model.h"
#include "net/mysolvanesession.h"

namespace views {

namespace {

// The message of a failed sign-in: the first rule that holds decides.
QString sessionErrorKey(const MySolvaneEvent &event)
{
    if (event.type() == MySolvaneEvent::SESSION_ERROR) {
        //: Sign-in message: a field is empty, or the service did not accept the user name and password
        //% "Please enter your user name and password."
        return QStringLiteral(QT_TRID_NOOP("error3"));
    }
    const MySolvaneCallPtr call = event.call();
    if (!call) {
        //: Sign-in message: it failed before a request could be sent
        //% "Something went wrong. Please try again."
        return QStringLiteral(QT_TRID_NOOP("error5"));
    }
    const int status = call->HTTPStatus();
    if (status >= 400)
        return QStringLiteral(QT_TRID_NOOP("error2"));
    if (status == 200) {
        const MySolvaneErrorDataPtr error = call->error();
        if (error && error->message() == QLatin1String("LockedOut")) {
            //: Sign-in message: too many failed attempts locked the account
            //% "Your account is locked. Please reset your password."
            return QStringLiteral(QT_TRID_NOOP("error4"));
        }
        return QStringLiteral(QT_TRID_NOOP("error3"));
    }
    return QStringLiteral(QT_TRID_NOOP("error2"));
}

} // namespace

LoginViewScrolling::LoginViewScrolling(QObject *parent) : StackScreen(parent) {}

LoginViewScrolling::~LoginViewScrolling() = default;

void LoginViewScrolling::setUsername(const QString &username)
{
    if (m_username == username)
        return;
    m_username = username;
    emit usernameChanged();
}

void LoginViewScrolling::setPassword(const QString &password)
{
    if (m_password == password)
        return;
    m_password = password;
    emit passwordChanged();
}

void LoginViewScrolling::setRemember(bool remember)
{
    if (m_remember == remember)
        return;
    m_remember = remember;
    emit rememberChanged();
}

void LoginViewScrolling::creationCompleteHandler()
{
    init();
}

AnalyticsViewData LoginViewScrolling::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Login"));
}

void LoginViewScrolling::init()
{
    // Taps on the form reach clickHandler through formBackgroundClicked().
    // The stored items may still be on their way from the keychain.
    services().whenItemsReady(this, [this] { signInRememberedUser(); });
    m_logoPadding = 10;
    m_logoSource = LOGO_SOURCE;
    emit logoChanged();
}

void LoginViewScrolling::signInRememberedUser()
{
    if (isLoading() || services().readItem(Model::LOCAL_STORAGE_REMEMBER) != QLatin1String("true"))
        return;
    setRemember(true);
    setUsername(services().readItem(Model::LOCAL_STORAGE_USERNAME));
    setPassword(services().readItem(Model::LOCAL_STORAGE_PASSWORD));
    const bool prevented = data() && data()->value(PREVENT_AUTO_LOGON).toBool();
    if (!prevented)
        login();
}

void LoginViewScrolling::login()
{
    // The service's address and the remembered items are read first.
    services().whenItemsReady(this, [this] { signIn(); });
}

void LoginViewScrolling::signIn()
{
    if (isLoading())
        return;
    if (m_username.isEmpty() || m_password.isEmpty())
        return;
    const QString username = m_username.trimmed();
    const QString password = m_password.trimmed();
    if (m_remember) {
        services().saveItem(Model::LOCAL_STORAGE_USERNAME, username);
        services().saveItem(Model::LOCAL_STORAGE_PASSWORD, password);
        services().saveItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("true"));
    }
    setCurrentState(STATE_LOADING);

    MySolvaneSession *session = MySolvaneSession::instance();
    const auto failed = [this](const MySolvaneEvent &event) { sessionErrorHandler(event); };
    listeners().once(session, {
        { MySolvaneEvent::CONNECT, [this](const MySolvaneEvent &event) { sessionConnectHandler(event); } },
        { MySolvaneEvent::ERROR, failed },
        { MySolvaneEvent::SESSION_ERROR, failed },
    });
    session->initDesktopSession(username, password);
}

void LoginViewScrolling::keyDownHandler(int key)
{
    if (key == Qt::Key_Enter || key == Qt::Key_Return)
        login();
}

void LoginViewScrolling::rememberCheckBoxChanged(bool checked)
{
    setRemember(checked);
    rememberCheckBoxChangeHandler();
}

void LoginViewScrolling::rememberCheckBoxChangeHandler()
{
    if (m_remember)
        return; // ticking stores nothing until the next sign-in
    services().saveItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("false"));
    services().saveItem(Model::LOCAL_STORAGE_USERNAME, QString());
    services().saveItem(Model::LOCAL_STORAGE_PASSWORD, QString());
}

void LoginViewScrolling::demoClickHandler()
{
    Model::initDemoData();
    replaceView(HOME_VIEW);
}

void LoginViewScrolling::forgotClickHandler()
{
    services().openUrl(QUrl(MySolvaneSession::FORGOT_PASSWORD_URL));
}

void LoginViewScrolling::sessionConnectHandler(const MySolvaneEvent &)
{
    const auto failed = [this](const MySolvaneEvent &event) { modelErrorHandler(event); };
    listeners().once(Model::instance(), {
        { MySolvaneEvent::COMPLETE, [this](const MySolvaneEvent &event) { modelCompleteHandler(event); } },
        { MySolvaneEvent::ERROR, failed },
        { MySolvaneEvent::LOCATION_ERROR, failed },
    });
    Model::initData();
}

void LoginViewScrolling::sessionErrorHandler(const MySolvaneEvent &event)
{
    setCurrentState(STATE_DEFAULT);
    openErrorPopup(sessionErrorKey(event), PopupOwner::Screen);
}

void LoginViewScrolling::modelCompleteHandler(const MySolvaneEvent &)
{
    replaceView(HOME_VIEW);
}

void LoginViewScrolling::modelErrorHandler(const MySolvaneEvent &event)
{
    // Signed out locally: no request goes to the service.
    MySolvaneSession::instance()->setOauthTokenSecret(QString());
    //: Sign-in message: the account has no location with a thermostat to show
    //% "None of your locations has a thermostat yet."
    openErrorPopup(event.type() == MySolvaneEvent::LOCATION_ERROR ? QStringLiteral(QT_TRID_NOOP("error8"))
                                                                  : QStringLiteral(QT_TRID_NOOP("error2")),
                   PopupOwner::Screen);
    setCurrentState(STATE_DEFAULT);
}

} // namespace views
