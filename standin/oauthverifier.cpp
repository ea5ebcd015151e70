/*
 * Decides whether a request carries a valid OAuth signature and has not been seen before. verify()
 * parses the header, checks its fixed parameters, then recomputes the signature with each token
 * secret the callback offers until one matches. Only after a match does it touch the replay record
 * of that token, so a refused signature leaves no trace there. The first failing check sets the
 * error word, which makes the order of the checks visible to clients.
 */
#include "oauthverifier.h"

#include "wire.h"

#include <QMessageAuthenticationCode>

#include <algorithm>

namespace {

// The limit of 18 digits keeps the later toLongLong() from overflowing, as the largest qint64 has
// 19. Digits of other scripts are refused too.
bool isDigits(const QString &text)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

OAuthVerifier::OAuthVerifier(QString consumerKey, QString consumerSecret, qint64 timestampWindow)
    : m_consumerKey(std::move(consumerKey)),
      m_consumerSecret(std::move(consumerSecret)),
      m_window(timestampWindow)
{
}

bool OAuthVerifier::parseAuthorization(const QByteArray &header, QMap<QString, QString> *params)
{
    const QByteArray value = header.trimmed();
    // The scheme name may be in any letter case but must be followed by a space or tab, so a
    // longer word that starts with it is refused.
    if (value.size() < 6 || value.left(5).compare("OAuth", Qt::CaseInsensitive) != 0
        || (value.at(5) != ' ' && value.at(5) != '\t'))
        return false;

    params->clear();
    qsizetype i = 6;
    const qsizetype n = value.size();
    while (i < n) {
        // Commas and blanks are skipped in any number, so a trailing comma is accepted.
        while (i < n && (value.at(i) == ' ' || value.at(i) == '\t' || value.at(i) == ','))
            ++i;
        if (i >= n)
            break;
        const qsizetype nameStart = i;
        while (i < n && value.at(i) != '=' && value.at(i) != ',' && value.at(i) != ' ')
            ++i;
        // A name must be followed directly by '=': a blank before it or an empty name makes the
        // whole header unreadable.
        if (i >= n || value.at(i) != '=' || i == nameStart)
            return false;
        const QString name = QString::fromUtf8(value.mid(nameStart, i - nameStart));
        ++i; // '='
        if (i >= n || value.at(i) != '"')
            return false;
        const qsizetype valueStart = ++i;
        // The value runs to the next quote; there is no escape for a quote inside it.
        const qsizetype close = value.indexOf('"', valueStart);
        if (close < 0)
            return false;
        QByteArray raw = value.mid(valueStart, close - valueStart);
        i = close + 1;
        if (params->contains(name))
            return false;
        // Base64 may contain '+', '/' and '=', which arrive percent-encoded: "%3D" has to become
        // "=" again to compare equal with the computed signature.
        if (name == u"oauth_signature")
            raw = QByteArray::fromPercentEncoding(raw);
        params->insert(name, QString::fromUtf8(raw));
    }
    return true;
}

QByteArray OAuthVerifier::signature(const QString &method, const QString &url,
                                    const QMap<QString, QString> &oauthParams,
                                    const QList<QPair<QString, QString>> &formFields,
                                    const QString &consumerSecret, const QString &tokenSecret)
{
    QStringList parameters;
    // The signature cannot cover itself, and realm is not a signed parameter in OAuth.
    for (auto it = oauthParams.cbegin(); it != oauthParams.cend(); ++it) {
        if (it.key() == u"realm" || it.key() == u"oauth_signature")
            continue;
        parameters.append(it.key() + u'=' + Wire::percentEncode(it.value()));
    }
    for (const auto &[name, value] : formFields)
        parameters.append(name + u'=' + Wire::percentEncode(value));
    // Client and server must put the parameters in the same order; the QMap order is not enough
    // once form fields are mixed in.
    std::sort(parameters.begin(), parameters.end());

    const QString base = Wire::percentEncode(method) + u'&' + Wire::percentEncode(url) + u'&'
            + Wire::percentEncode(parameters.join(u'&'));
    // The '&' stays even when the token secret is empty, so a key made from the consumer secret
    // alone ends in '&'.
    const QString key = Wire::percentEncode(consumerSecret) + u'&' + Wire::percentEncode(tokenSecret);
    return QMessageAuthenticationCode::hash(base.toUtf8(), key.toUtf8(), QCryptographicHash::Sha1)
            .toBase64();
}

OAuthVerifier::Result OAuthVerifier::verify(
        const Request &request,
        const std::function<QList<Secret>(const QString &token)> &secretsFor)
{
    Result result;
    if (request.authorization.isNull()) {
        result.error = QStringLiteral("MissingAuthorization");
        return result;
    }
    QMap<QString, QString> params;
    static const char *const required[] = { "oauth_consumer_key", "oauth_nonce",
                                            "oauth_signature", "oauth_signature_method",
                                            "oauth_timestamp", "oauth_token" };
    bool readable = parseAuthorization(request.authorization, &params);
    for (const char *name : required)
        readable = readable && params.contains(QLatin1String(name));
    if (!readable) {
        result.error = QStringLiteral("InvalidAuthorization");
        return result;
    }
    // Set before the remaining checks so that a refused result still names its token.
    result.token = params.value(QStringLiteral("oauth_token"));

    if (params.value(QStringLiteral("oauth_consumer_key")) != m_consumerKey) {
        result.error = QStringLiteral("InvalidConsumerKey");
        return result;
    }
    // oauth_version may be left out, but when present it must be 1.0.
    if (params.value(QStringLiteral("oauth_signature_method")) != u"HMAC-SHA1"
        || (params.contains(QStringLiteral("oauth_version"))
            && params.value(QStringLiteral("oauth_version")) != u"1.0")) {
        result.error = QStringLiteral("UnsupportedSignatureMethod");
        return result;
    }
    const QString stamp = params.value(QStringLiteral("oauth_timestamp"));
    const QString nonce = params.value(QStringLiteral("oauth_nonce"));
    if (!isDigits(stamp) || nonce.isEmpty()) {
        result.error = QStringLiteral("InvalidTimestamp");
        return result;
    }

    const QList<Secret> secrets = secretsFor(result.token);
    if (secrets.isEmpty()) {
        result.error = QStringLiteral("InvalidToken");
        return result;
    }
    // params still holds oauth_signature here; signature() leaves it out by itself.
    const QByteArray sent = params.value(QStringLiteral("oauth_signature")).toLatin1();
    for (const Secret &secret : secrets) {
        if (signature(request.method, request.url, params, request.formFields, m_consumerSecret,
                      secret.value)
            == sent) {
            result.signingKey = secret.label;
            break;
        }
    }
    // An empty label stands for no match, so each Secret needs a non-empty label.
    if (result.signingKey.isEmpty()) {
        result.error = QStringLiteral("InvalidSignature");
        return result;
    }

    // Time stamps of one token may arrive out of order (parallel connections)
    // but not older than the window behind the newest accepted one, and a
    // time stamp and nonce are accepted once.
    const qint64 timestamp = stamp.toLongLong();
    Replay &replay = m_replay[result.token];
    // A new record starts with newest at -1, which lets the first time stamp through. With a
    // window of 60 and newest 1000, 940 passes and 939 is refused.
    if (replay.newest >= 0 && timestamp < replay.newest - m_window) {
        result.signingKey.clear();
        result.error = QStringLiteral("InvalidTimestamp");
        return result;
    }
    const QPair<qint64, QString> pair(timestamp, nonce);
    if (replay.seen.contains(pair)) {
        result.signingKey.clear();
        result.error = QStringLiteral("NonceReused");
        return result;
    }
    replay.seen.insert(pair);
    if (timestamp > replay.newest) {
        replay.newest = timestamp;
        // Pairs that fell out of the window can go, because the check above now refuses their time
        // stamps anyway. When newest moves from 1000 to 1010 with a window of 60, those below 950
        // are erased.
        for (auto it = replay.seen.begin(); it != replay.seen.end();) {
            if (it->first < replay.newest - m_window)
                it = replay.seen.erase(it);
            else
                ++it;
        }
    }
    result.ok = true;
    return result;
}
