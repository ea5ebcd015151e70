#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>

#include <functional>

// Checks the OAuth 1.0 HMAC-SHA1 "Authorization" header of a request as it
// arrived: consumer key, signature method, token, signature, time stamp and
// nonce. The signature base string is rebuilt from the request itself.
class OAuthVerifier
{
public:
    struct Request
    {
        QString method;                           // "GET", "POST", ...
        QString url;                              // the address the client used: base + path (+ "?" + query)
        QByteArray authorization;                 // the header's value; null when absent
        QList<QPair<QString, QString>> formFields; // decoded fields of a form body
    };

    // One token secret the request may be signed with, and the name the
    // request log gives it ("consumer" for the empty secret, "token").
    struct Secret
    {
        QString label;
        QString value;
    };

    struct Result
    {
        bool ok = false;
        QString error;      // the code word of the error document when refused
        QString token;      // the oauth_token parameter
        QString signingKey; // the label of the secret that verified
    };

    OAuthVerifier(QString consumerKey, QString consumerSecret, qint64 timestampWindow);

    // secretsFor(token) lists the acceptable token secrets; an empty list
    // means the token is not known (not signed in, or revoked).
    Result verify(const Request &request,
                  const std::function<QList<Secret>(const QString &token)> &secretsFor);

    // Forgets every time stamp and nonce seen.
    void reset() { m_replay.clear(); }

    // The parameters of an "OAuth ..." header value, taken literally (only
    // oauth_signature is percent-decoded). False when it cannot be read or
    // a parameter occurs twice.
    static bool parseAuthorization(const QByteArray &header, QMap<QString, QString> *params);

    // The Base64 HMAC-SHA1 signature of the request under the two secrets.
    static QByteArray signature(const QString &method, const QString &url,
                                const QMap<QString, QString> &oauthParams,
                                const QList<QPair<QString, QString>> &formFields,
                                const QString &consumerSecret, const QString &tokenSecret);

private:
    struct Replay
    {
        qint64 newest = -1;
        QSet<QPair<qint64, QString>> seen;
    };

    QString m_consumerKey;
    QString m_consumerSecret;
    qint64 m_window;
    QHash<QString, Replay> m_replay; // per oauth_token
};
