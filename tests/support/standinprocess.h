#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

// One request as the stand-in received it (its request log).
struct StandinRequest
{
    qint64 sequence = 0;
    QString method;
    QString path;  // as on the wire (percent-encoded where the client encoded it)
    QString query;
    QList<QPair<QByteArray, QByteArray>> headers; // names as sent
    QByteArray body;
    QMap<QString, QString> form;                  // decoded fields of a form body
    bool authorized = false; // the OAuth header was accepted
    QString user;            // its oauth_token
    QString signingKey;      // "token" (the access token) or "consumer" (empty token secret); empty when refused
    QString authError;       // the refusal's message word ("InvalidSignature", ...)
    int status = 0;          // the status answered; 0 when dropped
    bool dropped = false;
    int delayMs = 0;

    // The first value of a header, letter case of the name ignored; null when absent.
    QByteArray header(QByteArrayView name) const;
    bool hasHeader(QByteArrayView name) const { return !header(name).isNull(); }
    // The parameters of the Authorization header, as written (the signature
    // percent-decoded).
    QMap<QString, QString> oauthParameters() const;
};

// Starts the stand-in service (mytarsel-standin) for a test, reads the address
// it listens on, and stops it when destroyed. The control calls are
// synchronous: they use a blocking TLS socket of their own, so no event loop
// runs while they wait and nothing else the test has under way moves on.
//
//   StandinProcess standin;
//   QVERIFY2(standin.start(), qPrintable(standin.errorString()));
//   MySolvaneSession::apiURL = standin.baseUrl();
class StandinProcess
{
public:
    // A fixture folder (holding standin.json) or a manifest file; by default
    // the tests' own fixtures, tests/data/service.
    explicit StandinProcess(const QString &fixtures = defaultFixtures(),
                            const QStringList &extraArguments = {});
    ~StandinProcess();
    StandinProcess(const StandinProcess &) = delete;
    StandinProcess &operator=(const StandinProcess &) = delete;

    static QString defaultFixtures();
    // The PEM certificate the stand-in serves (a CA certificate of its own).
    static QString certificatePath();

    bool start();
    void stop();
    bool isRunning() const;
    QString errorString() const { return m_error; }

    // "https://127.0.0.1:PORT", without a trailing "/".
    QString baseUrl() const { return m_baseUrl; }
    // baseUrl() + path.
    QString url(const QString &path) const { return m_baseUrl + path; }

    // The next `count` requests of the method ("" or "*": any) and path
    // ("*": any) are answered with the status, body and headers given, after
    // their signature was accepted. A non-empty body goes as application/xml
    // unless contentType says otherwise.
    bool failNext(const QString &method, const QString &path, int count, int status,
                  const QByteArray &body = {}, const QByteArray &contentType = {},
                  const QList<QPair<QByteArray, QByteArray>> &headers = {});
    // The answers of the next `count` matching requests leave `ms` late.
    bool delayNext(const QString &method, const QString &path, int count, int ms);
    // The next `count` matching requests get their connection closed without
    // an answer. The client's resends of the same request are dropped too.
    bool dropNext(const QString &method, const QString &path, int count);
    // Every answer carries two Date headers: `first`, then `second` (by
    // default one hour ago and now, in the HTTP date form).
    bool setTwoDateHeaders(bool enabled, const QByteArray &first = {}, const QByteArray &second = {});
    // The name the ETag header is written under ("etag", "ETAG"; empty: "ETag").
    bool setEtagHeaderName(const QByteArray &name);
    // Changes the current ETag of a configuration (path of the config
    // address), as a write by another client would; empty: the next number.
    // Returns the new ETag, or a null string on failure.
    QString setEtag(const QString &configPath, const QString &etag = {});
    // Everything back to the start: documents, ETags, tokens, time stamps,
    // misbehaviour and the request log.
    bool reset();

    QJsonArray requestsJson();
    QList<StandinRequest> requests();
    // The logged requests of a method and path (path as on the wire).
    QList<StandinRequest> requests(const QString &method, const QString &path);
    bool clearRequests();

    static StandinRequest fromJson(const QJsonObject &entry);

    // HTTP date form of a time ("Sun, 06 Nov 1994 08:49:37 GMT").
    static QByteArray httpDate(const QDateTime &time);

private:
    struct Reply
    {
        int status = 0;
        QByteArray body;
    };
    Reply control(const QByteArray &method, const QString &path, const QJsonObject &payload = {});
    bool controlOk(const QByteArray &method, const QString &path, const QJsonObject &payload = {});

    QString m_fixtures;
    QStringList m_extraArguments;
    QProcess m_process;
    QString m_baseUrl;
    quint16 m_port = 0;
    QString m_error;
};
