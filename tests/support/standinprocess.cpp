#include "standinprocess.h"

#include "net/mysolvanenetwork.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLocale>
#include <QSslCertificate>
#include <QSslSocket>
#include <QTimeZone>

namespace {

// start() applies this limit twice, to the launch and then to the wait for the address, so it can
// block for about 30 seconds. control() likewise uses its limit once for connecting and once for
// the answer.
constexpr int kStartTimeoutMs = 15000;
constexpr int kControlTimeoutMs = 10000;

} // namespace

QByteArray StandinRequest::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        // The first header of that name wins. One that was sent without a value gives an empty but
        // non-null array, so isNull() tells it from a header that was not sent.
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value.isNull() ? QByteArray("") : value;
    }
    return QByteArray();
}

// Reads name="value" pairs. With OAuth a="1", oauth_signature="x%3D" the result is a = 1 and
// oauth_signature = "x=". Another scheme gives an empty map, a broken pair ends the reading but
// keeps those before it, and a repeated name keeps its last value.
QMap<QString, QString> StandinRequest::oauthParameters() const
{
    QMap<QString, QString> params;
    QByteArray value = header("authorization").trimmed();
    if (!value.startsWith("OAuth "))
        return params;
    value = value.mid(6);
    qsizetype i = 0;
    while (i < value.size()) {
        while (i < value.size() && (value.at(i) == ',' || value.at(i) == ' '))
            ++i;
        const qsizetype eq = value.indexOf("=\"", i);
        if (eq < 0)
            break;
        const qsizetype close = value.indexOf('"', eq + 2);
        if (close < 0)
            break;
        const QString name = QString::fromUtf8(value.mid(i, eq - i));
        QByteArray raw = value.mid(eq + 2, close - eq - 2);
        // Only the signature is percent-decoded; the other values stay as they were sent.
        if (name == u"oauth_signature")
            raw = QByteArray::fromPercentEncoding(raw);
        params.insert(name, QString::fromUtf8(raw));
        i = close + 1;
    }
    return params;
}

StandinProcess::StandinProcess(const QString &fixtures, const QStringList &extraArguments)
    : m_fixtures(fixtures), m_extraArguments(extraArguments)
{
}

StandinProcess::~StandinProcess()
{
    stop();
}

QString StandinProcess::defaultFixtures()
{
    return QStringLiteral(MYTARSEL_TEST_DATA_DIR "/service");
}

QString StandinProcess::certificatePath()
{
    return QStringLiteral(MYTARSEL_STANDIN_CERT);
}

bool StandinProcess::isRunning() const
{
    // Both are needed: a process that has not yet told its address cannot be used.
    return m_process.state() != QProcess::NotRunning && !m_baseUrl.isEmpty();
}

bool StandinProcess::start()
{
    if (isRunning())
        return true;
    m_error.clear();
    QStringList arguments { QStringLiteral("--fixtures"), m_fixtures,
                            QStringLiteral("--cert"), QStringLiteral(MYTARSEL_STANDIN_CERT),
                            QStringLiteral("--key"), QStringLiteral(MYTARSEL_STANDIN_KEY),
                            QStringLiteral("--exit-with-stdin") };
    arguments += m_extraArguments;
    // Its log goes to the test's standard error; standard output carries the
    // address line.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setReadChannel(QProcess::StandardOutput);
    m_process.start(QStringLiteral(MYTARSEL_STANDIN_PATH), arguments);
    if (!m_process.waitForStarted(kStartTimeoutMs)) {
        m_error = QStringLiteral("the stand-in did not start: %1").arg(m_process.errorString());
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    while (!m_process.canReadLine()) {
        if (m_process.state() == QProcess::NotRunning) {
            m_error = QStringLiteral("the stand-in ended with exit code %1 before it listened")
                              .arg(m_process.exitCode());
            return false;
        }
        if (timer.elapsed() > kStartTimeoutMs) {
            m_error = QStringLiteral("the stand-in printed no address");
            stop();
            return false;
        }
        // Short waits let the loop look at the process state and the clock again every 200 ms.
        m_process.waitForReadyRead(200);
    }
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    const QUrl url(line);
    if (url.scheme() != u"https" || url.host() != u"127.0.0.1" || url.port() <= 0) {
        m_error = QStringLiteral("unexpected first line from the stand-in: %1").arg(line);
        stop();
        return false;
    }
    m_baseUrl = line;
    m_port = quint16(url.port());
    return true;
}

void StandinProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        // The stand-in quits when its standard input closes.
        m_process.closeWriteChannel();
        // Each stage gets three seconds before a harsher one follows, so stop() blocks for nine at
        // most.
        if (!m_process.waitForFinished(3000)) {
            m_process.terminate();
            if (!m_process.waitForFinished(3000)) {
                m_process.kill();
                m_process.waitForFinished(3000);
            }
        }
    }
    // Done even when the process had already ended by itself, so that control() refuses further
    // calls instead of trying a dead port.
    m_baseUrl.clear();
    m_port = 0;
}

StandinProcess::Reply StandinProcess::control(const QByteArray &method, const QString &path,
                                              const QJsonObject &payload)
{
    Reply reply;
    if (m_port == 0) {
        m_error = QStringLiteral("the stand-in is not running");
        return reply;
    }
    QSslConfiguration configuration = MySolvaneNetwork::sslConfiguration();
    configuration.addCaCertificates(QSslCertificate::fromPath(certificatePath()));
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    QSslSocket socket;
    socket.setSslConfiguration(configuration);
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), m_port);
    if (!socket.waitForEncrypted(kControlTimeoutMs)) {
        m_error = QStringLiteral("control connection failed: %1").arg(socket.errorString());
        return reply;
    }

    // A payload is sent with POST alone; for other methods it is ignored.
    const QByteArray body =
            method == "POST" ? QJsonDocument(payload).toJson(QJsonDocument::Compact) : QByteArray();
    QByteArray request = method + ' ' + path.toUtf8() + " HTTP/1.1\r\n" + "Host: 127.0.0.1:"
            + QByteArray::number(m_port) + "\r\nConnection: close\r\n";
    if (!body.isEmpty())
        request += "Content-Type: application/json\r\n";
    // The length is sent even when it is 0, and the blank line after it ends the header.
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    socket.write(request);

    QByteArray response;
    QElapsedTimer timer;
    timer.start();
    qsizetype headerEnd = -1;
    qsizetype length = -1;
    for (;;) {
        response += socket.readAll();
        if (headerEnd < 0) {
            headerEnd = response.indexOf("\r\n\r\n");
            if (headerEnd >= 0) {
                for (const QByteArray &line : response.left(headerEnd).split('\n')) {
                    // 15 is the length of "content-length:". Splitting at the line feed leaves a
                    // carriage return at the end, which trimmed() removes.
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toLongLong();
                }
            }
        }
        // The 4 is the blank line between header and body: with the header ending at 80 and a
        // length of 20, the answer is complete at 104 bytes. Waiting for the connection to close
        // is then unnecessary.
        if (headerEnd >= 0 && length >= 0 && response.size() >= headerEnd + 4 + length)
            break;
        // An answer without a length ends when the service closes the connection.
        if (socket.state() != QAbstractSocket::ConnectedState)
            break;
        const qint64 left = kControlTimeoutMs - timer.elapsed();
        if (left <= 0 || !socket.waitForReadyRead(int(left))) {
            // The wait also fails when the service closes the connection, and bytes may have come
            // in before that. They are collected here, and the next turn of the loop leaves
            // through the state check. It is a timeout only if the connection is still open and
            // the time is used up.
            response += socket.readAll();
            if (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() >= kControlTimeoutMs) {
                m_error = QStringLiteral("control call %1 timed out").arg(path);
                return reply;
            }
        }
    }
    if (headerEnd < 0 || !response.startsWith("HTTP/1.1 ")) {
        m_error = QStringLiteral("control call %1: no answer").arg(path);
        return reply;
    }
    // "HTTP/1.1 " takes nine characters, so the three digits of the status start at index 9.
    reply.status = response.mid(9, 3).toInt();
    // Without a length, -1 takes everything after the header.
    reply.body = response.mid(headerEnd + 4, length >= 0 ? length : -1);
    // The reply is returned all the same, so a caller can look at the status and body. A
    // successful call does not clear m_error, so its text means something only after a failure.
    if (reply.status != 200)
        m_error = QStringLiteral("control call %1 answered %2: %3")
                          .arg(path)
                          .arg(reply.status)
                          .arg(QString::fromUtf8(reply.body));
    return reply;
}

bool StandinProcess::controlOk(const QByteArray &method, const QString &path,
                               const QJsonObject &payload)
{
    // Any status other than 200 counts as failure, other 2xx codes included.
    return control(method, path, payload).status == 200;
}

bool StandinProcess::failNext(const QString &method, const QString &path, int count, int status,
                              const QByteArray &body, const QByteArray &contentType,
                              const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QJsonObject payload { { QStringLiteral("method"), method },
                          { QStringLiteral("path"), path },
                          { QStringLiteral("count"), count },
                          { QStringLiteral("status"), status },
                          { QStringLiteral("body"), QString::fromUtf8(body) } };
    if (!contentType.isEmpty())
        payload.insert(QStringLiteral("contentType"), QString::fromLatin1(contentType));
    QJsonArray list;
    // Headers go as a list of pairs, not as an object, which keeps their order and allows the same
    // name twice.
    for (const auto &[name, value] : headers)
        list.append(QJsonArray { QString::fromLatin1(name), QString::fromUtf8(value) });
    payload.insert(QStringLiteral("headers"), list);
    return controlOk("POST", QStringLiteral("/_control/fail"), payload);
}

bool StandinProcess::delayNext(const QString &method, const QString &path, int count, int ms)
{
    return controlOk("POST", QStringLiteral("/_control/delay"),
                     { { QStringLiteral("method"), method },
                       { QStringLiteral("path"), path },
                       { QStringLiteral("count"), count },
                       { QStringLiteral("ms"), ms } });
}

bool StandinProcess::dropNext(const QString &method, const QString &path, int count)
{
    return controlOk("POST", QStringLiteral("/_control/drop"),
                     { { QStringLiteral("method"), method },
                       { QStringLiteral("path"), path },
                       { QStringLiteral("count"), count } });
}

bool StandinProcess::setTwoDateHeaders(bool enabled, const QByteArray &first, const QByteArray &second)
{
    QJsonObject payload { { QStringLiteral("enabled"), enabled } };
    // An empty date is left out of the payload rather than sent as an empty text.
    if (!first.isEmpty())
        payload.insert(QStringLiteral("first"), QString::fromLatin1(first));
    if (!second.isEmpty())
        payload.insert(QStringLiteral("second"), QString::fromLatin1(second));
    return controlOk("POST", QStringLiteral("/_control/dates"), payload);
}

bool StandinProcess::setEtagHeaderName(const QByteArray &name)
{
    return controlOk("POST", QStringLiteral("/_control/etagHeaderName"),
                     { { QStringLiteral("name"), QString::fromLatin1(name) } });
}

QString StandinProcess::setEtag(const QString &configPath, const QString &etag)
{
    QJsonObject payload { { QStringLiteral("path"), configPath } };
    if (!etag.isEmpty())
        payload.insert(QStringLiteral("etag"), etag);
    const Reply reply = control("POST", QStringLiteral("/_control/etag"), payload);
    if (reply.status != 200)
        return QString();
    // The tag is taken from the answer, so the caller learns the one in force also when it passed
    // none. A null string means that the call failed.
    return QJsonDocument::fromJson(reply.body).object().value(u"etag").toString();
}

bool StandinProcess::reset()
{
    return controlOk("POST", QStringLiteral("/_control/reset"));
}

QJsonArray StandinProcess::requestsJson()
{
    const Reply reply = control("GET", QStringLiteral("/_control/requests"));
    // A call without an answer leaves nothing to parse and gives an empty array, which looks the
    // same as no requests recorded.
    return QJsonDocument::fromJson(reply.body).object().value(u"requests").toArray();
}

QList<StandinRequest> StandinProcess::requests()
{
    QList<StandinRequest> list;
    const QJsonArray entries = requestsJson();
    for (const QJsonValue &entry : entries)
        list.append(fromJson(entry.toObject()));
    return list;
}

QList<StandinRequest> StandinProcess::requests(const QString &method, const QString &path)
{
    QList<StandinRequest> list = requests();
    // Both must match exactly, including case. The query is a field of its own, so path is given
    // without it.
    list.removeIf([&](const StandinRequest &r) { return r.method != method || r.path != path; });
    return list;
}

bool StandinProcess::clearRequests()
{
    return controlOk("DELETE", QStringLiteral("/_control/requests"));
}

// A key that is absent gives the type's default, such as an empty text, 0 or false, and not an
// error.
StandinRequest StandinProcess::fromJson(const QJsonObject &entry)
{
    StandinRequest r;
    r.sequence = entry.value(u"sequence").toInteger();
    r.method = entry.value(u"method").toString();
    r.path = entry.value(u"path").toString();
    r.query = entry.value(u"query").toString();
    // The list of pairs keeps repeated headers, such as two dates, and their order.
    for (const QJsonValue &pair : entry.value(u"headers").toArray()) {
        const QJsonArray header = pair.toArray();
        r.headers.append({ header.at(0).toString().toLatin1(), header.at(1).toString().toUtf8() });
    }
    r.body = entry.value(u"body").toString().toUtf8();
    const QJsonObject form = entry.value(u"form").toObject();
    for (auto it = form.begin(); it != form.end(); ++it)
        r.form.insert(it.key(), it.value().toString());
    const QJsonObject auth = entry.value(u"auth").toObject();
    r.authorized = auth.value(u"ok").toBool();
    r.user = auth.value(u"user").toString();
    r.signingKey = auth.value(u"signingKey").toString();
    r.authError = auth.value(u"error").toString();
    r.status = entry.value(u"status").toInt();
    r.dropped = entry.value(u"dropped").toBool();
    r.delayMs = entry.value(u"delayMs").toInt();
    return r;
}

QByteArray StandinProcess::httpDate(const QDateTime &time)
{
    // The C locale gives English day and month names on any system, and the time is moved to UTC
    // because the text ends in a literal GMT. 14:30 at two hours ahead of UTC becomes 12:30:00
    // GMT.
    return QLocale::c()
            .toString(time.toTimeZone(QTimeZone::utc()),
                      QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
            .toLatin1();
}
