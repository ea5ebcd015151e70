#pragma once

#include "fixtureset.h"
#include "oauthverifier.h"
#include "wire.h"

#include <QAbstractHttpServer>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

class QTcpSocket;

// The stand-in for the maker's service: sign-in, session refresh and sign-out,
// the documents of the load sequence and the configuration write, every
// request checked for its OAuth signature. Requests under /_control/ need no
// signature; they read the request log and make the next answers misbehave.
// GET /collect stands in for the analytics collector: unsigned, logged with
// its query, answered 200.
class StandinServer : public QAbstractHttpServer
{
    Q_OBJECT
public:
    struct Options
    {
        QString consumerKey;
        QString consumerSecret;
        qint64 timestampWindow = 60; // seconds a time stamp may lag the newest of its token
    };

    StandinServer(const FixtureSet &fixtures, const Options &options, QObject *parent = nullptr);

    // The address clients use ("https://127.0.0.1:PORT"): the base of the
    // signature's address and of every link served.
    void setBaseUrl(const QString &base) { m_base = base; }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Answer
    {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
        QByteArray etag;
        Wire::HeaderList headers;
    };

    struct Incoming
    {
        QString method;
        QString path;          // as on the wire
        QString decodedPath;
        QStringList segments;  // decoded path segments
        QString query;
        Wire::HeaderList headers;
        QByteArray body;
        QList<QPair<QString, QString>> form;
        QString user;          // the verified oauth_token
    };

    // Misbehaviour for the next `remaining` requests that match.
    struct Rule
    {
        QString method; // empty or "*": any
        QString path;   // decoded; "*": any
        int remaining = 1;
        int delayMs = 0;
        Answer answer;
    };

    Answer serve(const Incoming &in);
    Answer signIn(const Incoming &in);
    Answer configuration(const Incoming &in, FixtureSet::Document *system);
    Answer control(const Incoming &in);
    Answer controlOk(const QJsonObject &extra = {});
    static Answer error(int status, const QString &message);
    static Answer xml(const QString &text);
    static Answer json(int status, const QJsonObject &object);

    static bool takeRule(QList<Rule> *rules, const Incoming &in, Rule *taken);
    void send(QTcpSocket *socket, const Answer &answer, int delayMs, bool close);
    QByteArray serialize(const Answer &answer, bool close) const;
    QString served(const QString &text) const;
    void resetAll();

    FixtureSet m_fixtures;
    Options m_options;
    OAuthVerifier m_verifier;
    QString m_base;
    QHash<QString, QString> m_tokens; // user name -> access token
    QList<Rule> m_failRules;
    QList<Rule> m_delayRules;
    QList<Rule> m_dropRules;
    QSet<QByteArray> m_droppedAuthorizations;
    bool m_twoDates = false;
    QByteArray m_firstDate;
    QByteArray m_secondDate;
    QByteArray m_etagHeaderName;
    QJsonArray m_log;
    qint64 m_sequence = 0;
};
