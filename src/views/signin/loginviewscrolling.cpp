#include "views/signin/loginviewscrolling.h"

#include "components/alertpopupcontainer.h"
#include "data/model.h"
#include "managers/mysolvanepopupmanager.h"
#include "net/mysolvanesession.h"
#include "views/base/screennavigator.h"

#include <QDesktopServices>
#include <QQuickItem>

namespace views {

namespace {

std::function<void(const QUrl &)> &urlOpener()
{
    static std::function<void(const QUrl &)> opener;
    return opener;
}

LoginViewScrolling::ItemReader &itemReader()
{
    static LoginViewScrolling::ItemReader reader;
    return reader;
}

LoginViewScrolling::ItemWriter &itemWriter()
{
    static LoginViewScrolling::ItemWriter writer;
    return writer;
}

QString readItem(const QString &key)
{
    return itemReader() ? itemReader()(key) : Model::getLocalItem(key);
}

void saveItem(const QString &key, const QString &value)
{
    if (itemWriter())
        itemWriter()(key, value);
    else
        Model::saveLocalItem(key, value);
}

// The message of a failed sign-in: the first rule that holds decides.
QString sessionErrorKey(const MySolvaneEvent &event)
{
    if (event.type() == MySolvaneEvent::SESSION_ERROR)
        return QStringLiteral("error3");
    const MySolvaneCallPtr call = event.call();
    if (!call)
        return QStringLiteral("error5");
    const int status = call->HTTPStatus();
    if (status >= 400)
        return QStringLiteral("error2");
    if (status == 200) {
        const MySolvaneErrorDataPtr error = call->error();
        if (error && error->message() == QLatin1String("LockedOut"))
            return QStringLiteral("error4");
        return QStringLiteral("error3");
    }
    return QStringLiteral("error2");
}

} // namespace

LoginViewScrolling::LoginViewScrolling(QObject *parent) : StackScreen(parent) {}

LoginViewScrolling::~LoginViewScrolling()
{
    stopListeningToSession();
    stopListeningToModel();
}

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

void LoginViewScrolling::setUrlOpener(std::function<void(const QUrl &)> opener)
{
    urlOpener() = std::move(opener);
}

void LoginViewScrolling::setItemStore(ItemReader reader, ItemWriter writer)
{
    itemReader() = std::move(reader);
    itemWriter() = std::move(writer);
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
    if (readItem(Model::LOCAL_STORAGE_REMEMBER) == QLatin1String("true")) {
        setRemember(true);
        setUsername(readItem(Model::LOCAL_STORAGE_USERNAME));
        setPassword(readItem(Model::LOCAL_STORAGE_PASSWORD));
        const bool prevented = data() && data()->value(PREVENT_AUTO_LOGON).toBool();
        if (!prevented)
            login();
    }
    m_logoPadding = 10;
    m_logoSource = LOGO_SOURCE;
    emit logoChanged();
}

void LoginViewScrolling::login()
{
    if (isLoading())
        return;
    if (m_username.isEmpty() || m_password.isEmpty())
        return;
    const QString username = m_username.trimmed();
    const QString password = m_password.trimmed();
    if (m_remember) {
        saveItem(Model::LOCAL_STORAGE_USERNAME, username);
        saveItem(Model::LOCAL_STORAGE_PASSWORD, password);
        saveItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("true"));
    }
    setCurrentState(STATE_LOADING);

    MySolvaneSession *session = MySolvaneSession::instance();
    stopListeningToSession();
    m_sessionConnections = {
        connect(session, &MySolvaneSession::connected, this,
                [this](const MySolvaneEvent &event) { sessionConnectHandler(event); }),
        connect(session, &MySolvaneSession::error, this,
                [this](const MySolvaneEvent &event) { sessionErrorHandler(event); }),
        connect(session, &MySolvaneSession::sessionError, this,
                [this](const MySolvaneEvent &event) { sessionErrorHandler(event); }),
    };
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
    saveItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("false"));
    saveItem(Model::LOCAL_STORAGE_USERNAME, QString());
    saveItem(Model::LOCAL_STORAGE_PASSWORD, QString());
}

void LoginViewScrolling::demoClickHandler()
{
    Model::initDemoData();
    if (ScreenNavigator *stack = navigator())
        stack->replaceView(HOME_VIEW);
}

void LoginViewScrolling::forgotClickHandler()
{
    const QUrl page(MySolvaneSession::FORGOT_PASSWORD_URL);
    if (urlOpener())
        urlOpener()(page);
    else
        QDesktopServices::openUrl(page);
}

void LoginViewScrolling::sessionConnectHandler(const MySolvaneEvent &)
{
    stopListeningToSession();
    Model *model = Model::instance();
    stopListeningToModel();
    m_modelConnections = {
        connect(model, &Model::complete, this,
                [this](const MySolvaneEvent &event) { modelCompleteHandler(event); }),
        connect(model, &Model::error, this,
                [this](const MySolvaneEvent &event) { modelErrorHandler(event); }),
        connect(model, &Model::locationError, this,
                [this](const MySolvaneEvent &event) { modelErrorHandler(event); }),
    };
    Model::initData();
}

void LoginViewScrolling::sessionErrorHandler(const MySolvaneEvent &event)
{
    stopListeningToSession();
    setCurrentState(STATE_DEFAULT);
    openPopup(sessionErrorKey(event));
}

void LoginViewScrolling::modelCompleteHandler(const MySolvaneEvent &)
{
    stopListeningToModel();
    if (ScreenNavigator *stack = navigator())
        stack->replaceView(HOME_VIEW);
}

void LoginViewScrolling::modelErrorHandler(const MySolvaneEvent &event)
{
    stopListeningToModel();
    // Signed out locally: no request goes to the service.
    MySolvaneSession::instance()->setOauthTokenSecret(QString());
    openPopup(event.type() == MySolvaneEvent::LOCATION_ERROR ? QStringLiteral("error8")
                                                             : QStringLiteral("error2"));
    setCurrentState(STATE_DEFAULT);
}

void LoginViewScrolling::stopListeningToSession()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_sessionConnections))
        disconnect(connection);
    m_sessionConnections.clear();
}

void LoginViewScrolling::stopListeningToModel()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
}

void LoginViewScrolling::openPopup(const QString &messageKey)
{
    // Owned by the sign-in screen itself: its layout item when shown.
    QObject *owner = item() ? static_cast<QObject *>(item())
                            : navigator() ? static_cast<QObject *>(navigator()->stackView())
                                          : nullptr;
    auto *popup = new AlertPopupContainer;
    MySolvanePopupManager::openPopup(popup, owner, true);
    popup->setTitleLabelText(Model::text(messageKey));
    popup->setCloseButtonLabel(Model::text(QStringLiteral("ok")));
}

} // namespace views
