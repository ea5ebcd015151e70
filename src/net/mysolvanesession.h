#pragma once

#include "events/mysolvaneeventsource.h"
#include "net/mysolvanecall.h"

#include <functional>
#include <optional>

class QNetworkAccessManager;
class MySolvaneCallDelegate;

// The one session with the service: signs the user in and out, checks the
// session, and signs (OAuth 1.0, HMAC-SHA1) and posts every request.
class MySolvaneSession : public MySolvaneEventSource
{
    Q_OBJECT
public:
    static QString apiURL;
    static const QString FORGOT_PASSWORD_URL;
    static const QString OAUTH_CONSUMER_KEY;
    static const QString OAUTH_CONSUMER_SECRET;
    static std::optional<qint64> lastTimestamp;

    // Sources of time (milliseconds since the epoch) and of uniform numbers in
    // [0, 1) for the signing; tests replace them. Null restores the defaults.
    static void setClock(std::function<qint64()> clock);
    static void setRandomSource(std::function<double()> random);

    // A null manager: the process's shared one, made by the first request.
    explicit MySolvaneSession(QNetworkAccessManager *manager, QObject *parent = nullptr);

    static MySolvaneSession *instance();

    QString oauthToken() const { return m_oauthToken; }
    void setOauthToken(const QString &token) { m_oauthToken = token; }
    QString oauthTokenSecret() const { return m_oauthTokenSecret; }
    void setOauthTokenSecret(const QString &secret) { m_oauthTokenSecret = secret; }
    QString userPassword() const { return m_userPassword; }
    bool isSignedIn() const { return !m_oauthTokenSecret.isEmpty(); }

    // The user name as it stands in request paths.
    QString userPathSegment() const;

    void initDesktopSession(const QString &userName, const QString &password);
    void refreshSession();
    // Signs out. The answers of every request sent before, the sign-out's own
    // included, are dropped when they arrive: they reach no listener and
    // change nothing, so a late answer cannot disturb the next session.
    void logout();

    // Counts the sign-outs; a request belongs to the session of the count it
    // was posted in.
    quint64 generation() const { return m_generation; }

    // Signs the call and starts it; the runner deletes itself when done.
    MySolvaneCallDelegate *post(const MySolvaneCallPtr &call);

    static void formatOauthCall(const MySolvaneCallPtr &call);
    static QString generateSignature(const MySolvaneCallPtr &call);
    static QString urlEncode(const QString &text);

    // True when the name and password can be carried by the credentials
    // document and the Authorization header.
    static bool isAcceptableCredentials(const QString &userName, const QString &password);

signals:
    // The session signed out: whoever waits for an answer of a request sent
    // before stops waiting, since none will come.
    void signedOut();

protected:
    void login();

private:
    // The manager given, or else the process's shared one, made now.
    QNetworkAccessManager *accessManager();

    QNetworkAccessManager *m_manager;
    // The process's session: owned by the shared manager once that is made.
    bool m_goesWithSharedManager = false;
    QString m_oauthToken;
    QString m_oauthTokenSecret;
    QString m_userPassword;
    quint64 m_generation = 0;
};
