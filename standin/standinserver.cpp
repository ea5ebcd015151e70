/*
 * Answers HTTP requests from the fixtures, working on the raw socket instead of Qt's routing.
 * handleRequest() hands control addresses to control(); other requests are logged, and apart from
 * analytics hits they pass the drop rules, the signature check, the fail rules, serve() and the
 * delay rules in that order. Handlers return an Answer, which send() and serialize() turn into
 * HTTP/1.1 bytes. Control requests change the rules, dates, ETags and log that later requests
 * meet, and resetAll() puts that state back. Stored text keeps its links on the origin, so they
 * are rewritten on the way in and out.
 */
#include "standinserver.h"

#include <QDateTime>
#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

Q_LOGGING_CATEGORY(lcStandin, "mytarsel.standin")

namespace {

const QByteArray kXml = "application/xml; charset=utf-8";
const QByteArray kJson = "application/json";
const QByteArray kDefaultEtagHeader = "ETag";
// The closing slash belongs to the prefix: control() cuts off its full length, so
// "/_control/reset" leaves "reset".
const QString kControlPrefix = QStringLiteral("/_control/");
const QString kCollectPath = QStringLiteral("/collect");

// The name goes into the signature base string, so it has to be spelled exactly as the client
// signs it.
QString methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return QStringLiteral("GET");
    case QHttpServerRequest::Method::Put: return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete: return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Post: return QStringLiteral("POST");
    case QHttpServerRequest::Method::Head: return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options: return QStringLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch: return QStringLiteral("PATCH");
    case QHttpServerRequest::Method::Connect: return QStringLiteral("CONNECT");
    case QHttpServerRequest::Method::Trace: return QStringLiteral("TRACE");
    default: return QStringLiteral("UNKNOWN");
    }
}

// Four 32-bit words from the system's random source make 16 bytes, written as 32 hex digits.
QString newAccessToken()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
}

// If-Match by strong comparison: "*" or one of the listed tags equal to the
// current one, quotes included.
bool etagMatches(const QByteArray &ifMatch, const QString &current)
{
    for (const QByteArray &candidate : ifMatch.split(',')) {
        const QByteArray tag = candidate.trimmed();
        // Weak tags (W/ prefix) never match, even if the rest is equal. With "2" current, the list
        // "1", "2" matches, while W/"2" alone does not.
        if (tag == "*" || (!tag.startsWith("W/") && QString::fromLatin1(tag) == current))
            return true;
    }
    return false;
}

// An array of pairs instead of an object keeps repeated header names and their order.
QJsonArray headersJson(const Wire::HeaderList &headers)
{
    QJsonArray array;
    for (const auto &[name, value] : headers)
        array.append(QJsonArray { QString::fromLatin1(name), QString::fromUtf8(value) });
    return array;
}

// found tells an absent field from one that is present but empty, which the returned string alone
// cannot show.
QString firstField(const QList<QPair<QString, QString>> &fields, QStringView name, bool *found)
{
    for (const auto &[key, value] : fields) {
        if (key == name) {
            *found = true;
            return value;
        }
    }
    *found = false;
    return QString();
}

} // namespace

// The base address is not known yet, as the port may be chosen by listen(). It has to be set
// before the first request, because signatures and served links are built from it.
StandinServer::StandinServer(const FixtureSet &fixtures, const Options &options, QObject *parent)
    : QAbstractHttpServer(parent),
      m_fixtures(fixtures),
      m_options(options),
      m_verifier(options.consumerKey, options.consumerSecret, options.timestampWindow),
      m_etagHeaderName(kDefaultEtagHeader)
{
}

void StandinServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    // handleRequest answers every request; nothing should come here.
    socket->abort();
}

// Returns true on all paths, dropped requests included, since false would make Qt call
// missingHandler().
bool StandinServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    Incoming in;
    in.method = methodName(request.method());
    // The encoded path goes into the signed address and the log; the decoded one is compared with
    // rules, fixtures and fixed addresses.
    in.path = request.url().path(QUrl::FullyEncoded);
    in.decodedPath = request.url().path(QUrl::FullyDecoded);
    in.query = request.url().query(QUrl::FullyEncoded);
    // Splitting comes before decoding, so an encoded slash stays inside its segment:
    // "/users/a%2Fb" gives "users" and "a/b".
    for (const QString &segment : in.path.split(u'/', Qt::SkipEmptyParts))
        in.segments.append(QUrl::fromPercentEncoding(segment.toUtf8()));
    for (const auto &pair : request.headers())
        in.headers.append({ pair.first, pair.second });
    in.body = request.body();
    // Only form bodies yield fields, and these take part in the signature. A body of another type
    // leaves in.form empty and is not covered by it.
    if (Wire::header(in.headers, "content-type")
                .trimmed()
                .toLower()
                .startsWith("application/x-www-form-urlencoded"))
        in.form = Wire::decodeForm(in.body);
    const bool close = Wire::header(in.headers, "connection").toLower().contains("close");

    // Control requests need no signature, are not logged and use up no rule, so steering the
    // server does not disturb what the log shows.
    if (in.decodedPath.startsWith(kControlPrefix)) {
        const Answer answer = control(in);
        qCDebug(lcStandin).noquote() << "control" << in.method << in.decodedPath << "->" << answer.status;
        send(socket, answer, 0, close);
        return true;
    }

    QJsonObject entry {
        { QStringLiteral("sequence"), ++m_sequence },
        { QStringLiteral("time"),
          QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) },
        { QStringLiteral("method"), in.method },
        { QStringLiteral("path"), in.path },
        { QStringLiteral("query"), in.query },
        { QStringLiteral("headers"), headersJson(in.headers) },
        { QStringLiteral("body"), QString::fromUtf8(in.body) },
    };
    QJsonObject form;
    // Of a repeated name the first value is kept, the same one firstField() would return; the raw
    // body in the entry still shows them all.
    for (const auto &[name, value] : in.form) {
        if (!form.contains(name))
            form.insert(name, value);
    }
    entry.insert(QStringLiteral("form"), form);

    // The analytics collector: hits are not signed; each is logged with its
    // query and answered at once.
    if (in.method == u"GET" && in.decodedPath == kCollectPath) {
        Answer answer;
        entry.insert(QStringLiteral("status"), answer.status);
        entry.insert(QStringLiteral("dropped"), false);
        entry.insert(QStringLiteral("delayMs"), 0);
        m_log.append(entry);
        qCDebug(lcStandin).noquote() << in.method << in.path << "->" << answer.status;
        send(socket, answer, 0, close);
        return true;
    }

    // A dropped request is dropped again when the client sends it once more
    // unchanged (QNetworkAccessManager resends on a reused connection), so
    // that the client sees the transport failure.
    const QByteArray authorization = Wire::header(in.headers, "authorization");
    Rule rule;
    // The set is looked up first, so a resend of a dropped request does not use up another drop
    // rule. Because this happens before verify(), a dropped request does not record its nonce
    // either.
    if ((!authorization.isNull() && m_droppedAuthorizations.contains(authorization))
        || takeRule(&m_dropRules, in, &rule)) {
        // Requests without the header cannot be told apart this way, so for them only the rule's
        // count decides.
        if (!authorization.isNull())
            m_droppedAuthorizations.insert(authorization);
        entry.insert(QStringLiteral("status"), 0);
        entry.insert(QStringLiteral("dropped"), true);
        m_log.append(entry);
        qCDebug(lcStandin).noquote() << in.method << in.path << "-> dropped";
        socket->abort();
        return true;
    }

    // Compared by segments, so the address is recognised in the same form in which serve() looks
    // at it.
    const bool isSignIn = in.method == u"POST" && in.segments == QStringList { "users", "authenticated" };
    OAuthVerifier::Request signed_;
    signed_.method = in.method;
    // Built from m_base and not from the Host header, because behind a proxy the client signs the
    // public address.
    signed_.url = m_base + in.path + (in.query.isEmpty() ? QString() : u'?' + in.query);
    signed_.authorization = authorization;
    signed_.formFields = in.form;
    const OAuthVerifier::Result auth =
            m_verifier.verify(signed_, [&](const QString &token) {
                // m_tokens is keyed by user name: oauth_token carries the user, and the access
                // token serves as the signing secret. Outside sign-in, a user without a token
                // gives an empty list and so the error InvalidToken.
                QList<OAuthVerifier::Secret> secrets;
                // A client signing in has no access token yet, so the empty token secret is
                // accepted for this one address.
                if (isSignIn)
                    secrets.append({ QStringLiteral("consumer"), QString() });
                const auto it = m_tokens.constFind(token);
                if (it != m_tokens.constEnd())
                    secrets.append({ QStringLiteral("token"), it.value() });
                return secrets;
            });
    entry.insert(QStringLiteral("auth"),
                 QJsonObject { { QStringLiteral("ok"), auth.ok },
                               { QStringLiteral("user"), auth.token },
                               { QStringLiteral("signingKey"), auth.signingKey },
                               { QStringLiteral("error"), auth.error } });

    Answer answer;
    // A fail rule is taken only once the signature has passed; a request refused with 401 leaves
    // its count as it was. When a fail rule applies, serve() is not called and nothing it would
    // change is changed.
    if (!auth.ok) {
        answer = error(401, auth.error);
    } else if (takeRule(&m_failRules, in, &rule)) {
        answer = rule.answer;
    } else {
        in.user = auth.token;
        answer = serve(in);
    }
    int delayMs = 0;
    // Delay rules count for refused and failed requests too, since they affect only when the
    // answer leaves.
    if (takeRule(&m_delayRules, in, &rule))
        delayMs = rule.delayMs;

    entry.insert(QStringLiteral("status"), answer.status);
    entry.insert(QStringLiteral("dropped"), false);
    entry.insert(QStringLiteral("delayMs"), delayMs);
    // Logged before sending, so a client that has its answer finds the request in the log, even
    // when it gave up during a delay.
    m_log.append(entry);
    // Names, paths and status only: never a password, token or header.
    qCDebug(lcStandin).noquote() << in.method << in.path << "->" << answer.status
                                 << (auth.ok ? QString() : auth.error);
    send(socket, answer, delayMs, close);
    return true;
}

// Runs only for requests whose signature passed, with in.user taken from oauth_token. Fixed user
// addresses come first, then configurations, then plain documents; an address no branch answers
// falls through to the next.
StandinServer::Answer StandinServer::serve(const Incoming &in)
{
    const QStringList &s = in.segments;
    if (!s.isEmpty() && s.first() == u"users") {
        // The "authenticated" addresses must be handled before the check on the user's own name
        // below, which would refuse them as another user's.
        if (s.size() == 2 && s.at(1) == u"authenticated") {
            if (in.method == u"POST")
                return signIn(in);
            return error(405, QStringLiteral("MethodNotAllowed"));
        }
        if (s.size() == 3 && s.at(1) == u"authenticated") {
            if (in.method != u"DELETE")
                return error(405, QStringLiteral("MethodNotAllowed"));
            if (s.at(2) != in.user)
                return error(403, QStringLiteral("Forbidden"));
            // Signs the user out: with no entry left, the next request signed with the old token
            // is refused.
            m_tokens.remove(in.user);
            Answer answer;
            answer.status = 204;
            return answer;
        }
        // A user's own addresses only.
        if (s.size() >= 2 && s.at(1) != in.user)
            return error(403, QStringLiteral("Forbidden"));
        // Longer addresses below the user's own name go on to the fixtures.
        if (s.size() == 2) {
            if (in.method != u"GET")
                return error(405, QStringLiteral("MethodNotAllowed"));
            return xml(QStringLiteral("<user><username>%1</username></user>")
                               .arg(Wire::xmlEscape(in.user)));
        }
    }

    // The pointer leads into m_fixtures, so a change made by configuration() is what later
    // requests are served.
    if (FixtureSet::Document *system = m_fixtures.systemForConfig(in.decodedPath))
        return configuration(in, system);

    FixtureSet::Document *document = m_fixtures.document(in.decodedPath);
    if (!document)
        return error(404, QStringLiteral("NotFound"));
    if (in.method == u"GET")
        return xml(served(document->text));
    if (in.method == u"DELETE" && document->deletable) {
        Answer answer;
        answer.status = 204;
        return answer;
    }
    return error(405, QStringLiteral("MethodNotAllowed"));
}

// Takes the user from the credentials document, not from oauth_token, which may have been signed
// with the empty token secret.
StandinServer::Answer StandinServer::signIn(const Incoming &in)
{
    bool found = false;
    const QString data = firstField(in.form, u"data", &found);
    if (!found)
        return error(400, QStringLiteral("MissingCredentials"));

    QXmlStreamReader reader(data);
    QString user;
    QString password;
    bool haveUser = false;
    bool havePassword = false;
    // Unknown elements are skipped and the order of the two names does not matter. A child element
    // inside either one makes readElementText() raise an error, which is caught below.
    if (reader.readNextStartElement() && reader.name() == u"credentials") {
        while (reader.readNextStartElement()) {
            if (reader.name() == u"username") {
                user = reader.readElementText();
                haveUser = true;
            } else if (reader.name() == u"password") {
                password = reader.readElementText();
                havePassword = true;
            } else {
                reader.skipCurrentElement();
            }
        }
    }
    // Reads on to the end so that broken XML after the credentials is noticed too. Empty data also
    // ends in a reader error and gets 400.
    while (!reader.atEnd() && !reader.hasError())
        reader.readNext();
    if (reader.hasError() || !haveUser || !havePassword)
        return error(400, QStringLiteral("InvalidCredentialsDocument"));

    const FixtureSet::Account *account = m_fixtures.account(user);
    // Checked before the password, so a locked account gets the LockedOut document with status 200
    // whatever password was sent.
    if (account && account->locked) {
        Answer answer = error(200, QStringLiteral("LockedOut"));
        return answer;
    }
    if (!account || account->password != password)
        return error(401, QStringLiteral("InvalidCredentials"));

    // One token counts per user: a new sign-in takes the place of the earlier one, whose
    // signatures no longer verify.
    const QString token = newAccessToken();
    m_tokens.insert(user, token);
    return xml(QStringLiteral("<user><username>%1</username><accessToken>%2</accessToken></user>")
                       .arg(Wire::xmlEscape(user), token));
}

// GET returns the config element with its ETag; POST replaces it and returns the stored result
// with the new ETag, so the client can go on without another GET.
StandinServer::Answer StandinServer::configuration(const Incoming &in,
                                                   FixtureSet::Document *system)
{
    if (in.method == u"GET") {
        Answer answer = xml(served(FixtureSet::configOf(system->text)));
        answer.etag = system->etag.toLatin1();
        return answer;
    }
    if (in.method != u"POST")
        return error(405, QStringLiteral("MethodNotAllowed"));

    bool found = false;
    const QString data = firstField(in.form, u"data", &found);
    if (!found)
        return error(400, QStringLiteral("MissingData"));
    const QByteArray ifMatch = Wire::header(in.headers, "if-match");
    // Without If-Match the change is taken unconditionally; with it, a tag that is no longer
    // current gives 412 and nothing is changed.
    if (!ifMatch.isNull() && !etagMatches(ifMatch, system->etag))
        return error(412, QStringLiteral("PreconditionFailed"));

    // The replacement is made on a copy, so refused data leaves the stored text and its ETag as
    // they were.
    QString text = system->text;
    QString reason;
    // The client sends links on the address it was served; they go back to the origin here so that
    // stored text has one form and served() can rewrite it again.
    if (!FixtureSet::replaceConfig(&text, FixtureSet::rebaseLinks(data, m_base, m_fixtures.origin()),
                                   &reason)) {
        qCDebug(lcStandin).noquote() << "configuration refused:" << reason;
        return error(400, QStringLiteral("InvalidConfig"));
    }
    system->text = text;
    Answer answer = xml(served(FixtureSet::configOf(system->text)));
    // The ETag moves on only after the new text has been stored.
    answer.etag = FixtureSet::nextEtag(system).toLatin1();
    return answer;
}

StandinServer::Answer StandinServer::control(const Incoming &in)
{
    const QString what = in.decodedPath.mid(kControlPrefix.size());
    // A missing or unreadable body gives an empty object, so each argument falls back to its
    // default and "reset" needs no body.
    const QJsonObject args = QJsonDocument::fromJson(in.body).object();

    if (what == u"requests") {
        if (in.method == u"GET")
            return json(200, QJsonObject { { QStringLiteral("requests"), m_log } });
        if (in.method == u"DELETE") {
            // Clears the log only; rules, tokens and fixtures stay.
            m_log = QJsonArray();
            return controlOk();
        }
        return json(405, QJsonObject { { QStringLiteral("error"), QStringLiteral("method") } });
    }
    if (in.method != u"POST")
        return json(405, QJsonObject { { QStringLiteral("error"), QStringLiteral("method") } });

    if (what == u"reset") {
        resetAll();
        return controlOk();
    }
    if (what == u"fail" || what == u"delay" || what == u"drop") {
        // An empty method or "*" matches any method, and the path "*" matches any path. The path
        // is decoded because takeRule() compares it with the decoded request path; count is 1 when
        // left out.
        Rule rule;
        rule.method = args.value(u"method").toString();
        rule.path = QUrl::fromPercentEncoding(args.value(u"path").toString().toUtf8());
        rule.remaining = args.value(u"count").toInt(1);
        if (rule.path.isEmpty() || rule.remaining < 1)
            return json(400, QJsonObject { { QStringLiteral("error"), QStringLiteral("path and count") } });
        if (what == u"fail") {
            rule.answer.status = args.value(u"status").toInt(500);
            rule.answer.body = args.value(u"body").toString().toUtf8();
            // Without a contentType argument, a body is sent as XML and an empty body gets no
            // Content-Type header.
            rule.answer.contentType = args.contains(u"contentType")
                    ? args.value(u"contentType").toString().toLatin1()
                    : (rule.answer.body.isEmpty() ? QByteArray() : kXml);
            for (const QJsonValue &pair : args.value(u"headers").toArray()) {
                const QJsonArray header = pair.toArray();
                rule.answer.headers.append({ header.at(0).toString().toLatin1(),
                                             header.at(1).toString().toUtf8() });
            }
            // Checked before the rule is added, so a refused call leaves the list unchanged.
            if (rule.answer.status < 100 || rule.answer.status > 599)
                return json(400, QJsonObject { { QStringLiteral("error"), QStringLiteral("status") } });
            m_failRules.append(rule);
        } else if (what == u"delay") {
            // Without "ms" the rule still matches and is used up, but adds no wait.
            rule.delayMs = args.value(u"ms").toInt(0);
            m_delayRules.append(rule);
        } else {
            m_dropRules.append(rule);
        }
        return controlOk();
    }
    if (what == u"dates") {
        // The feature is switched on unless "enabled" is false. The first date defaults to an hour
        // ago, fixed at this moment, while an empty second date makes serialize() use the time of
        // each answer.
        m_twoDates = args.value(u"enabled").toBool(true);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        m_firstDate = args.contains(u"first") ? args.value(u"first").toString().toLatin1()
                                              : Wire::httpDate(now.addSecs(-3600));
        m_secondDate = args.contains(u"second") ? args.value(u"second").toString().toLatin1()
                                                : QByteArray();
        return controlOk();
    }
    if (what == u"etagHeaderName") {
        const QByteArray name = args.value(u"name").toString().toLatin1();
        // An empty or missing name brings back the usual header name.
        m_etagHeaderName = name.isEmpty() ? kDefaultEtagHeader : name;
        return controlOk();
    }
    if (what == u"etag") {
        FixtureSet::Document *system = m_fixtures.systemForConfig(
                QUrl::fromPercentEncoding(args.value(u"path").toString().toUtf8()));
        if (!system)
            return json(404, QJsonObject { { QStringLiteral("error"), QStringLiteral("no such configuration") } });
        // A given tag is stored exactly as sent, so its quotes must be part of the argument;
        // without one, the configuration moves to its next tag.
        if (args.contains(u"etag"))
            system->etag = args.value(u"etag").toString();
        else
            FixtureSet::nextEtag(system);
        return controlOk(QJsonObject { { QStringLiteral("etag"), system->etag } });
    }
    return json(404, QJsonObject { { QStringLiteral("error"), QStringLiteral("unknown control") } });
}

// Drops tokens as well, so clients have to sign in again. The sequence number and the base address
// are kept: log entries go on counting from before the reset.
void StandinServer::resetAll()
{
    QString reason;
    // A failed reload is only logged; the rest of the state is cleared all the same.
    if (!m_fixtures.reload(&reason))
        qCWarning(lcStandin).noquote() << "fixtures could not be read again:" << reason;
    m_verifier.reset();
    m_tokens.clear();
    m_failRules.clear();
    m_delayRules.clear();
    m_dropRules.clear();
    m_droppedAuthorizations.clear();
    m_twoDates = false;
    m_firstDate.clear();
    m_secondDate.clear();
    m_etagHeaderName = kDefaultEtagHeader;
    m_log = QJsonArray();
}

// Takes the first matching rule in the order they were added and counts it down. A rule with count
// 2 serves two matching requests and is then removed; with two rules for one path, the second
// waits until the first is used up.
bool StandinServer::takeRule(QList<Rule> *rules, const Incoming &in, Rule *taken)
{
    for (auto it = rules->begin(); it != rules->end(); ++it) {
        const bool methodMatches = it->method.isEmpty() || it->method == u"*"
                || it->method.compare(in.method, Qt::CaseInsensitive) == 0;
        const bool pathMatches = it->path == u"*" || it->path == in.decodedPath;
        if (!methodMatches || !pathMatches)
            continue;
        *taken = *it;
        // The caller's copy is made before this, as erase() destroys the rule. Returning right
        // after means the invalid iterator is not used again.
        if (--it->remaining <= 0)
            rules->erase(it);
        return true;
    }
    return false;
}

// "ok" is inserted last, so it overrides an entry of that name in extra.
StandinServer::Answer StandinServer::controlOk(const QJsonObject &extra)
{
    QJsonObject object = extra;
    object.insert(QStringLiteral("ok"), true);
    return json(200, object);
}

// The status is independent of the message: signIn() also uses this with status 200.
StandinServer::Answer StandinServer::error(int status, const QString &message)
{
    Answer answer;
    answer.status = status;
    answer.contentType = kXml;
    answer.body = Wire::errorDocument(message);
    return answer;
}

// Leaves the status at the default of Answer.
StandinServer::Answer StandinServer::xml(const QString &text)
{
    Answer answer;
    answer.contentType = kXml;
    answer.body = text.toUtf8();
    return answer;
}

StandinServer::Answer StandinServer::json(int status, const QJsonObject &object)
{
    Answer answer;
    answer.status = status;
    answer.contentType = kJson;
    answer.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return answer;
}

// The reverse of the rewriting done in configuration(); text sent to clients passes through here
// so that its links lead back to this server.
QString StandinServer::served(const QString &text) const
{
    return FixtureSet::rebaseLinks(text, m_fixtures.origin(), m_base);
}

QByteArray StandinServer::serialize(const Answer &answer, bool close) const
{
    // Each header line ends in CRLF and an empty line closes the header block, as HTTP/1.1
    // requires.
    QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + ' '
            + Wire::reasonPhrase(answer.status) + "\r\n";
    const QByteArray now = Wire::httpDate(QDateTime::currentDateTimeUtc());
    if (m_twoDates) {
        out += "Date: " + m_firstDate + "\r\n";
        out += "Date: " + (m_secondDate.isEmpty() ? now : m_secondDate) + "\r\n";
    } else {
        out += "Date: " + now + "\r\n";
    }
    if (!answer.contentType.isEmpty())
        out += "Content-Type: " + answer.contentType + "\r\n";
    // The header name is variable, so clients can be shown the tag under a different name or
    // spelling.
    if (!answer.etag.isEmpty())
        out += m_etagHeaderName + ": " + answer.etag + "\r\n";
    for (const auto &[name, value] : answer.headers)
        out += name + ": " + value + "\r\n";
    // HTTP allows no body for 1xx, 204 and 304. Sending one would make the client read it as the
    // start of the next answer on the same connection.
    const bool bodyless = answer.status == 204 || answer.status == 304 || answer.status < 200;
    // On a connection that stays open, the length is how the client knows where the body ends.
    if (!bodyless)
        out += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    if (close)
        out += "Connection: close\r\n";
    out += "\r\n";
    if (!bodyless)
        out += answer.body;
    return out;
}

void StandinServer::send(QTcpSocket *socket, const Answer &answer, int delayMs, bool close)
{
    // Captures the answer by value, because a delayed write runs after handleRequest() has
    // returned. Serializing at that point also gives the Date header the time of sending.
    auto write = [this, answer, close](QTcpSocket *target) {
        target->write(serialize(answer, close));
        // disconnectFromHost() waits until the written bytes have gone out, whereas abort() would
        // discard them.
        if (close)
            target->disconnectFromHost();
    };
    if (delayMs <= 0) {
        write(socket);
        return;
    }
    // The socket may be gone (the client gave up) when the time comes.
    QTimer::singleShot(delayMs, this, [target = QPointer<QTcpSocket>(socket), write] {
        if (target && target->state() == QAbstractSocket::ConnectedState)
            write(target);
    });
}
