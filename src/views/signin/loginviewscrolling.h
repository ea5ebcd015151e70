#pragma once

#include "views/base/stackscreen.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class MySolvaneEvent;

namespace views {

// The sign-in screen: the first screen of the stack and the one every
// sign-out returns to. It signs in with the typed (or remembered) user name
// and password, loads the model's data and replaces itself by the home
// screen; the demo button enters the demo mode at once. Its layout
// (LoginViewScrollingPage.qml) binds the form to these properties. The stored
// items and the system browser are those of services().
class LoginViewScrolling : public views::StackScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    // The check box as the layout shows it; a change by the user comes in
    // through rememberCheckBoxChanged().
    Q_PROPERTY(bool remember READ remember NOTIFY rememberChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY currentStateChanged)
    // The inputs, the check box and the three buttons; off while "loading".
    Q_PROPERTY(bool controlsEnabled READ controlsEnabled NOTIFY currentStateChanged)
    Q_PROPERTY(bool busyIndicatorVisible READ busyIndicatorVisible NOTIFY currentStateChanged)
    Q_PROPERTY(QString logoSource READ logoSource NOTIFY logoChanged)
    Q_PROPERTY(int logoPaddingRight READ logoPaddingRight NOTIFY logoChanged)
    Q_PROPERTY(int logoPaddingBottom READ logoPaddingBottom NOTIFY logoChanged)

public:
    static inline const QString HOME_VIEW = QStringLiteral("TQVHomeView");
    static inline const QString LOGO_SOURCE = QStringLiteral("tqvLogo1");
    // The field of the data object that keeps the screen from signing in by itself.
    static inline const QString PREVENT_AUTO_LOGON = QStringLiteral("preventAutoLogon");

    explicit LoginViewScrolling(QObject *parent = nullptr);
    ~LoginViewScrolling() override;

    QString username() const { return m_username; }
    void setUsername(const QString &username);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    bool remember() const { return m_remember; }
    // Sets the box without the user's handler (as init does).
    void setRemember(bool remember);
    bool controlsEnabled() const { return !isLoading(); }
    bool busyIndicatorVisible() const { return isLoading(); }
    QString logoSource() const { return m_logoSource; }
    int logoPaddingRight() const { return m_logoPadding; }
    int logoPaddingBottom() const { return m_logoPadding; }

    // The sign-in: nothing while "loading" or with an empty input; it
    // waits for the stored items first.
    Q_INVOKABLE void login();
    Q_INVOKABLE void loginClicked() { loginClickHandler(); }
    // A key went down in the screen: Enter (or Return) signs in.
    Q_INVOKABLE void keyDown(int key) { keyDownHandler(key); }
    // The Enter action of either input: the keyboard focus goes.
    Q_INVOKABLE void usernameInputEnter() { usernameInputEnterHandler(); }
    Q_INVOKABLE void passwordInputEnter() { passwordInputEnterHandler(); }
    // A tap on the empty part of the form.
    Q_INVOKABLE void formBackgroundClicked() { clickHandler(); }
    // The user ticked or unticked the box.
    Q_INVOKABLE void rememberCheckBoxChanged(bool checked);
    Q_INVOKABLE void demoClicked() { demoClickHandler(); }
    Q_INVOKABLE void forgotClicked() { forgotClickHandler(); }

    void creationCompleteHandler() override;
    // "Login", no parameters.
    AnalyticsViewData getAnalyticsData() const override;
    // The sign-in screen returns no object.
    ScreenDataPtr createReturnObject() const override { return {}; }

signals:
    void usernameChanged();
    void passwordChanged();
    void rememberChanged();
    void logoChanged();
    // The layout drops the keyboard focus (a soft keyboard closes).
    void clearFocusRequested();

protected:
    void init();
    void loginClickHandler() { login(); }
    void keyDownHandler(int key);
    void usernameInputEnterHandler() { emit clearFocusRequested(); }
    void passwordInputEnterHandler() { emit clearFocusRequested(); }
    void clickHandler() { emit clearFocusRequested(); }
    void rememberCheckBoxChangeHandler();
    void demoClickHandler();
    void forgotClickHandler();

    void sessionConnectHandler(const MySolvaneEvent &event);
    void sessionErrorHandler(const MySolvaneEvent &event);
    void modelCompleteHandler(const MySolvaneEvent &event);
    void modelErrorHandler(const MySolvaneEvent &event);

private:
    void signInRememberedUser();
    void signIn();

    QString m_username;
    QString m_password;
    bool m_remember = false;
    QString m_logoSource;
    int m_logoPadding = 0;
};

} // namespace views
