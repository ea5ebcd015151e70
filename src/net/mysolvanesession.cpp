/*
 * Signs a user in and out of the service, checks that the session still holds, and signs requests
 * with OAuth 1.0 HMAC-SHA1. Each operation builds a call, registers one-time handlers on it and
 * passes it to post(), which ties it to this session and gives it to a delegate; the handlers turn
 * the outcome into the session's own events. The access token from sign-in is kept as the token
 * secret and becomes part of the signing key, while the user name serves as the OAuth token. The
 * last timestamp used for signing is static, so all sessions of the process share it.
 */
#include "mysolvanesession.h"

#include "delegates/mysolvanecalldelegate.h"
#include "events/mysolvanelisten.h"
#include "mytarselsettings.h"
#include "net/mysolvanenetwork.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QRandomGenerator>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcSession, "mytarsel.session")

QString MySolvaneSession::apiURL = QString::fromUtf8(MyTarselSettings::ApiUrl);
const QString MySolvaneSession::FORGOT_PASSWORD_URL =
        QString::fromUtf8(MyTarselSettings::ForgotPasswordUrl);
const QString MySolvaneSession::OAUTH_CONSUMER_KEY =
        QString::fromUtf8(MyTarselSettings::OAuthConsumerKey);
const QString MySolvaneSession::OAUTH_CONSUMER_SECRET =
        QString::fromUtf8(MyTarselSettings::OAuthConsumerSecret);
std::optional<qint64> MySolvaneSession::lastTimestamp;

namespace {

// A function-local static handed out by reference, so that setClock() can replace it. While it
// holds no function, nowMs() reads the system clock.
std::function<qint64()> &signingClock()
{
    static std::function<qint64()> c;
    return c;
}

std::function<double()> &randomSource()
{
    static std::function<double()> r;
    return r;
}

qint64 nowMs()
{
    return signingClock() ? signingClock()() : QDateTime::currentMSecsSinceEpoch();
}

double randomUnit()
{
    return randomSource() ? randomSource()() : QRandomGenerator::global()->generateDouble();
}

// Characters XML 1.0 can carry: tab, line feed, carriage return, U+0020 to
// U+D7FF, U+E000 to U+FFFD and the supplementary planes (as surrogate pairs).
bool isXmlText(const QString &text)
{
    // Surrogates are checked in pairs: D83D followed by DE00 passes and both units are consumed,
    // whereas D83D at the end of the text, or DE00 without a high half before it, fails.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !QChar::isLowSurrogate(text.at(i + 1).unicode()))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        } else if (c < 0x20 ? (c != 0x9 && c != 0xA && c != 0xD) : (c == 0xFFFE || c == 0xFFFF)) {
            return false;
        }
    }
    return true;
}

// The writer escapes markup characters, so a password "a&b" is written as "a&amp;b". It does not
// reject characters that XML cannot carry; isAcceptableCredentials() has to do that beforehand.
QString credentialsDocument(const QString &userName, const QString &password)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(false);
    writer.writeStartElement(QStringLiteral("credentials"));
    writer.writeTextElement(QStringLiteral("username"), userName);
    writer.writeTextElement(QStringLiteral("password"), password);
    writer.writeEndElement();
    return text;
}

} // namespace

// Takes milliseconds since the epoch, not seconds; passing an empty function brings the system
// clock back.
void MySolvaneSession::setClock(std::function<qint64()> c)
{
    signingClock() = std::move(c);
}

void MySolvaneSession::setRandomSource(std::function<double()> random)
{
    randomSource() = std::move(random);
}

MySolvaneSession::MySolvaneSession(QNetworkAccessManager *manager, QObject *parent)
    : MySolvaneEventSource(parent), m_manager(manager)
{
    // Only a manager passed in is configured here; the shared one gets its policy when it is made.
    if (m_manager)
        MySolvaneNetwork::configure(m_manager);
}

MySolvaneSession *MySolvaneSession::instance()
{
    // Made without a manager: the process's access manager is made by the
    // first request (a demo never sends one). Until then the application
    // owns the session; from then on the manager does, and the session goes
    // with it while the application still exists.
    static QPointer<MySolvaneSession> session;
    // The QPointer turns null when the session's parent deletes it, so this test never sees a
    // dangling pointer.
    if (!session) {
        session = new MySolvaneSession(nullptr, QCoreApplication::instance());
        session->m_goesWithSharedManager = true;
    }
    return session;
}

QNetworkAccessManager *MySolvaneSession::accessManager()
{
    if (!m_manager) {
        m_manager = MySolvaneNetwork::sharedAccessManager();
        // Only the session made by instance() changes its parent; one constructed directly keeps
        // the parent it was given.
        if (m_goesWithSharedManager)
            setParent(m_manager);
    }
    return m_manager;
}

// A slash is not in the kept set, so a name stays one segment of the path: "a/b c" becomes
// "a%2Fb%20c".
QString MySolvaneSession::userPathSegment() const
{
    // RFC 3986 path-segment characters stay as they are (so ordinary names
    // and e-mail addresses are unchanged); everything else is encoded.
    static const QByteArray pchar = "!$&'()*+,;=:@-._~";
    return QString::fromLatin1(m_oauthToken.toUtf8().toPercentEncoding(pchar));
}

bool MySolvaneSession::isAcceptableCredentials(const QString &userName, const QString &password)
{
    if (userName.isEmpty() || password.isEmpty())
        return false;
    // The name goes unencoded into a quoted value of the Authorization
    // header: a quote or backslash would end or escape it there, and a
    // percent sign would be read as the start of an encoded byte.
    for (QChar c : userName) {
        if (c == u'"' || c == u'\\' || c == u'%' || c.category() == QChar::Other_Control)
            return false;
    }
    return isXmlText(userName) && isXmlText(password);
}

// Refused credentials send no request and leave the stored name and password as they were.
// Accepted ones are stored first, because login() takes both from the members.
void MySolvaneSession::initDesktopSession(const QString &userName, const QString &password)
{
    if (!isAcceptableCredentials(userName, password)) {
        dispatchEvent(MySolvaneEvent::SESSION_ERROR);
        return;
    }
    m_oauthToken = userName;
    m_userPassword = password;
    login();
}

void MySolvaneSession::login()
{
    const QString document = credentialsDocument(m_oauthToken, m_userPassword);
    // The document travels as the form field "data", and as one of the call's arguments it is also
    // covered by the signature.
    auto call = MySolvaneCall::create(apiURL + QStringLiteral("/users/authenticated"),
                                      QStringLiteral("POST"), { { QStringLiteral("data"), document } });
    MySolvaneListen::once(
            call.get(), this,
            [this](const MySolvaneEvent &event) {
                const MySolvaneCallPtr call = MySolvaneCall::fromEvent(event);
                QString token;
                // A reply without a record or without an accessToken element leaves the token
                // empty, and the sign-in is then reported as an error although the request itself
                // succeeded.
                if (call->data())
                    token = call->data()->root().firstChildElement(QStringLiteral("accessToken")).text();
                // Stored before CONNECT is raised, since a handler may post its first request at
                // once and that request is signed with this secret.
                m_oauthTokenSecret = token;
                if (!token.isEmpty()) {
                    qCInfo(lcSession) << "signed in";
                    dispatchEvent(MySolvaneEvent::CONNECT);
                } else {
                    qCWarning(lcSession) << "sign-in answered without an access token";
                    dispatchEvent(MySolvaneEvent::ERROR, call);
                }
            },
            [this](const MySolvaneEvent &event) {
                qCWarning(lcSession) << "sign-in failed with status" << event.call()->HTTPStatus();
                dispatchEvent(event);
            });
    post(call);
}

// Reads the user's own resource just to see whether the service still accepts the token; a success
// changes nothing in the session and raises CONNECT, the same event as a sign-in.
void MySolvaneSession::refreshSession()
{
    auto call = MySolvaneCall::create(apiURL + QStringLiteral("/users/") + userPathSegment());
    MySolvaneListen::once(
            call.get(), this,
            [this](const MySolvaneEvent &) { dispatchEvent(MySolvaneEvent::CONNECT); },
            [this](const MySolvaneEvent &event) {
                // Only a refusal ends the session; after a transport failure
                // or a server error the token may still be good.
                const int status = event.call()->HTTPStatus();
                if (status == 401 || status == 403)
                    m_oauthTokenSecret.clear();
                qCWarning(lcSession) << "session refresh failed with status" << status;
                dispatchEvent(event);
            });
    post(call);
}

// The order matters. The DELETE is posted while the secret is still held and takes the current
// generation; raising the generation afterwards makes it, and the session's other calls still
// under way, count as belonging to an ended session, so their late answers raise nothing.
// signedOut comes last, when the secret is already gone.
void MySolvaneSession::logout()
{
    auto call = MySolvaneCall::create(apiURL + QStringLiteral("/users/authenticated/")
                                              + userPathSegment(),
                                      QStringLiteral("DELETE"));
    MySolvaneListen::once(call.get(), this, nullptr, nullptr);
    post(call);
    ++m_generation;
    m_oauthTokenSecret.clear();
    emit signedOut();
}

MySolvaneCallDelegate *MySolvaneSession::post(const MySolvaneCallPtr &call)
{
    // Done before the delegate exists, because signing takes the token and its secret from the
    // call's session.
    call->setSession(this);
    return new MySolvaneCallDelegate(call, this, accessManager());
}

void MySolvaneSession::formatOauthCall(const MySolvaneCallPtr &call)
{
    // Rounds to the nearest second: 1700000000499 ms gives 1700000000, and 1700000000500 ms gives
    // 1700000001.
    qint64 timestamp = (nowMs() + 500) / 1000;
    // Keeps timestamps strictly rising even when several calls are signed within one second or the
    // clock is set back: after 1700000000, a second call in that same second gets 1700000001.
    if (lastTimestamp && timestamp <= *lastTimestamp)
        timestamp = *lastTimestamp + 1;
    lastTimestamp = timestamp;

    const QString stamp = QString::number(timestamp);
    // Gives a whole number from 0 to 1000, so 0.1234 becomes 123. It is appended to the timestamp
    // without padding, making the nonce "1700000000123" for the stamp 1700000000.
    const auto nonceDigits = qint64(std::floor(randomUnit() * 1000 + 0.5));
    const MySolvaneSession *session = call->session();

    QMap<QString, QString> &oauth = call->oauthData();
    oauth.insert(QStringLiteral("oauth_timestamp"), stamp);
    oauth.insert(QStringLiteral("oauth_nonce"), stamp + QString::number(nonceDigits));
    oauth.insert(QStringLiteral("realm"), call->url());
    oauth.insert(QStringLiteral("oauth_consumer_key"), OAUTH_CONSUMER_KEY);
    oauth.insert(QStringLiteral("oauth_token"), session ? session->oauthToken() : QString());
    oauth.insert(QStringLiteral("oauth_version"), QStringLiteral("1.0"));
    oauth.insert(QStringLiteral("oauth_signature_method"), QStringLiteral("HMAC-SHA1"));
    // Has to be the last entry made, as generateSignature() reads the others from this same map.
    oauth.insert(QStringLiteral("oauth_signature"), generateSignature(call));

    auto param = [](const char *name, const QString &value) {
        return QLatin1String(name) + QStringLiteral("=\"") + value + QLatin1Char('"');
    };
    // Only the signature is encoded, because Base64 can contain "+", "/" and "=". The token is the
    // plain user name, which is why isAcceptableCredentials() refuses quotes and backslashes.
    const QStringList parameters = {
        param("realm", oauth.value(QStringLiteral("realm"))),
        param("oauth_consumer_key", oauth.value(QStringLiteral("oauth_consumer_key"))),
        param("oauth_nonce", oauth.value(QStringLiteral("oauth_nonce"))),
        param("oauth_signature", urlEncode(oauth.value(QStringLiteral("oauth_signature")))),
        param("oauth_signature_method", oauth.value(QStringLiteral("oauth_signature_method"))),
        param("oauth_timestamp", oauth.value(QStringLiteral("oauth_timestamp"))),
        param("oauth_token", oauth.value(QStringLiteral("oauth_token"))),
        param("oauth_version", oauth.value(QStringLiteral("oauth_version"))),
    };
    // Replaces an earlier Authorization header, so a call signed twice still carries just one.
    call->setRequestHeader(QStringLiteral("Authorization"),
                           QStringLiteral("OAuth ") + parameters.join(QLatin1Char(',')));
}

QString MySolvaneSession::generateSignature(const MySolvaneCallPtr &call)
{
    QStringList parameters;
    const QMap<QString, QString> &oauth = call->oauthData();
    for (auto it = oauth.cbegin(); it != oauth.cend(); ++it) {
        // The realm is sent but not signed. Skipping the signature keeps the result independent of
        // one left in the map by an earlier signing.
        if (it.key() == u"realm" || it.key() == u"oauth_signature")
            continue;
        parameters.append(it.key() + QLatin1Char('=') + urlEncode(it.value()));
    }
    const MySolvaneCall::FormFields &args = call->args();
    for (auto it = args.cbegin(); it != args.cend(); ++it)
        parameters.append(it.key() + QLatin1Char('=') + urlEncode(it.value()));
    // QString orders by UTF-16 code units.
    std::sort(parameters.begin(), parameters.end());

    // The joined parameters are encoded a second time, as OAuth 1.0 requires: the value "b c" of a
    // field "a" is first "a=b%20c" and then "a%3Db%2520c".
    const QString base = urlEncode(call->method()) + QLatin1Char('&') + urlEncode(call->url())
            + QLatin1Char('&') + urlEncode(parameters.join(QLatin1Char('&')));
    const MySolvaneSession *session = call->session();
    // The "&" is there even without a token secret, so before the first sign-in the key ends with
    // it.
    const QString key = urlEncode(OAUTH_CONSUMER_SECRET) + QLatin1Char('&')
            + urlEncode(session ? session->oauthTokenSecret() : QString());
    // The 20 bytes of a SHA-1 result become 28 Base64 characters, the last of them "=".
    return QString::fromLatin1(QMessageAuthenticationCode::hash(base.toUtf8(), key.toUtf8(),
                                                               QCryptographicHash::Sha1)
                                       .toBase64());
}

// For example, "a b+é" becomes "a%20b%2B%C3%A9"; a space is never written as "+", which would
// change the signature.
QString MySolvaneSession::urlEncode(const QString &text)
{
    // Unreserved characters of RFC 3986 stay; every other byte of the UTF-8
    // form becomes %XX with upper-case digits.
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(QByteArray(), QByteArray(), '%'));
}
