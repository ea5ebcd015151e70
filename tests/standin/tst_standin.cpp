#include "net/mysolvanesession.h"
#include "standinprocess.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

const QString USER = QStringLiteral("homeowner@example.com");
const QString PASSWORD = QStringLiteral("Tarsel-2024!");
const QString USER_PATH = QStringLiteral("/users/homeowner@example.com");
const QString LOCATIONS = QStringLiteral("/users/homeowner@example.com/locations");

} // namespace

// The stand-in itself: that it refuses what the real service would refuse
// (else the other tests prove nothing about signing), and that its
// misbehaviour controls do what the tests rely on.
class TestStandin : public QObject
{
    Q_OBJECT

    StandinProcess m_standin;
    QNetworkAccessManager m_manager;
    MySolvaneSession *m_session = nullptr;
    qint64 m_now = 0;

    // The Authorization header the session writes for the request.
    QString authorization(const QString &path, const QString &method = QStringLiteral("GET"),
                          const MySolvaneCall::FormFields &args = {})
    {
        auto call = MySolvaneCall::create(m_standin.url(path), method, args);
        call->setSession(m_session);
        MySolvaneSession::formatOauthCall(call);
        return call->header(QStringLiteral("Authorization"));
    }

    // Sends the request with the header given (none when null) and waits for
    // its outcome.
    MySolvaneCallPtr send(const QString &url, const QString &method,
                          const MySolvaneCall::FormFields &args, const QString &header)
    {
        auto call = MySolvaneCall::create(url, method, args);
        call->setIsOauth(false);
        if (!header.isNull())
            call->setRequestHeader(QStringLiteral("Authorization"), header);
        QSignalSpy complete(call.get(), &MySolvaneEventSource::complete);
        QSignalSpy error(call.get(), &MySolvaneEventSource::error);
        m_session->post(call);
        if (!QTest::qWaitFor([&] { return !complete.isEmpty() || !error.isEmpty(); }, 10000))
            qWarning("%s %s: no outcome", qPrintable(method), qPrintable(url));
        return call;
    }

    MySolvaneCallPtr get(const QString &path)
    {
        return send(m_standin.url(path), QStringLiteral("GET"), {}, authorization(path));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(m_standin.start(), qPrintable(m_standin.errorString()));
        MySolvaneSession::apiURL = m_standin.baseUrl();
        m_session = new MySolvaneSession(&m_manager, this);
        MySolvaneSession::setClock([this] { return m_now; });
    }

    void cleanupTestCase() { MySolvaneSession::setClock(nullptr); }

    void init()
    {
        QVERIFY(m_standin.reset());
        MySolvaneSession::lastTimestamp.reset();
        m_now = QDateTime::currentMSecsSinceEpoch();
        m_session->setOauthTokenSecret(QString());
        QSignalSpy connected(m_session, &MySolvaneSession::connected);
        m_session->initDesktopSession(USER, PASSWORD);
        QVERIFY(connected.wait(5000));
        QVERIFY(m_standin.clearRequests());
    }

    void refusesWhatWasNotSigned_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // A POST to the user's address is answered 405 once its signature passed.
        QTest::newRow("nothing changed") << "none" << 405 << "MethodNotAllowed";
        QTest::newRow("form field changed") << "data" << 401 << "InvalidSignature";
        QTest::newRow("other path") << "path" << 401 << "InvalidSignature";
        QTest::newRow("query added") << "query" << 401 << "InvalidSignature";
        QTest::newRow("other method") << "method" << 401 << "InvalidSignature";
        QTest::newRow("other token secret") << "secret" << 401 << "InvalidSignature";
        QTest::newRow("token not issued") << "token" << 401 << "InvalidToken";
        QTest::newRow("other consumer key") << "consumer" << 401 << "InvalidConsumerKey";
        QTest::newRow("no header") << "header" << 401 << "MissingAuthorization";
        QTest::newRow("sent twice") << "replay" << 401 << "NonceReused";
    }

    void refusesWhatWasNotSigned()
    {
        QFETCH(QString, change);
        QFETCH(int, status);
        QFETCH(QString, message);
        const QString method = QStringLiteral("POST");
        const MySolvaneCall::FormFields args { { QStringLiteral("data"), QStringLiteral("<a>1</a>") } };

        if (change == u"secret")
            m_session->setOauthTokenSecret(QStringLiteral("guessed"));
        if (change == u"token")
            m_session->setOauthToken(QStringLiteral("family@example.com"));
        QString header = authorization(USER_PATH, method, args);
        m_session->setOauthToken(USER);

        QString url = m_standin.url(USER_PATH);
        QString sentMethod = method;
        MySolvaneCall::FormFields sentArgs = args;
        if (change == u"data")
            sentArgs.insert(QStringLiteral("data"), QStringLiteral("<a>2</a>"));
        else if (change == u"path")
            url = m_standin.url(LOCATIONS);
        else if (change == u"query")
            url += QStringLiteral("?a=1");
        else if (change == u"method") {
            sentMethod = QStringLiteral("DELETE");
            sentArgs.clear();
        } else if (change == u"consumer")
            header.replace(MySolvaneSession::OAUTH_CONSUMER_KEY, QStringLiteral("0000000000000000"));
        else if (change == u"header")
            header = QString();
        else if (change == u"replay")
            QCOMPARE(send(url, method, args, header)->HTTPStatus(), 405);

        const MySolvaneCallPtr call = send(url, sentMethod, sentArgs, header);
        QCOMPARE(call->HTTPStatus(), status);
        QVERIFY(call->error());
        QCOMPARE(call->error()->message(), message);
        QCOMPARE(m_standin.requests().last().authorized, status != 401);
    }

    // Time stamps may run ahead of the clock and may arrive a little out of
    // order, but not far behind the newest one of their token.
    void timestamps_data()
    {
        QTest::addColumn<int>("offsetSeconds");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("an hour ahead") << 3600 << true;
        QTest::newRow("30 s behind") << -30 << true;
        QTest::newRow("2 minutes behind") << -120 << false;
    }

    void timestamps()
    {
        QFETCH(int, offsetSeconds);
        QFETCH(bool, accepted);
        QCOMPARE(get(USER_PATH)->HTTPStatus(), 200);
        MySolvaneSession::lastTimestamp.reset();
        m_now += qint64(offsetSeconds) * 1000;
        const MySolvaneCallPtr call = get(USER_PATH);
        QCOMPARE(call->HTTPStatus(), accepted ? 200 : 401);
        if (!accepted)
            QCOMPARE(call->error()->message(), "InvalidTimestamp");
    }

    // The statuses the next requests get after one control call (0: dropped).
    void misbehaviour_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QList<int>>("statuses");
        QTest::newRow("fail twice") << "fail GET 2" << QList<int> { 503, 503, 200 };
        QTest::newRow("fail another method") << "fail POST 1" << QList<int> { 200 };
        QTest::newRow("fail any request") << "fail * 1" << QList<int> { 503, 200 };
        QTest::newRow("drop once") << "drop GET 1" << QList<int> { 0, 200 };
        QTest::newRow("reset forgets") << "reset" << QList<int> { 200 };
    }

    void misbehaviour()
    {
        QFETCH(QString, control);
        QFETCH(QList<int>, statuses);
        const QStringList words = control.split(u' ');
        if (words.first() == u"drop") {
            QVERIFY(m_standin.dropNext(words.at(1), USER_PATH, words.at(2).toInt()));
        } else if (words.first() == u"fail") {
            const QString path = words.at(1) == u"*" ? QStringLiteral("*") : USER_PATH;
            QVERIFY(m_standin.failNext(words.at(1), path, words.at(2).toInt(), 503));
        } else {
            QVERIFY(m_standin.failNext(QStringLiteral("GET"), USER_PATH, 5, 503));
            QVERIFY(m_standin.reset());
            init(); // the reset also forgot the session's token
        }
        QList<int> seen;
        for (qsizetype i = 0; i < statuses.size(); ++i)
            seen.append(get(USER_PATH)->HTTPStatus());
        QCOMPARE(seen, statuses);
    }

    // The analytics collector's address takes unsigned hits and logs each
    // with its query as sent; anything else there still needs a signature.
    void collectorLogsHits()
    {
        const QString query = QStringLiteral("v=1&cd=Heating+Setpoints&dp=views%3A%3AX&z=1e%2B308");
        QCOMPARE(send(m_standin.url(QStringLiteral("/collect?")) + query, QStringLiteral("GET"), {}, QString())
                         ->HTTPStatus(),
                 200);
        QCOMPARE(send(m_standin.url(QStringLiteral("/collect")), QStringLiteral("POST"),
                      { { QStringLiteral("v"), QStringLiteral("1") } }, QString())
                         ->HTTPStatus(),
                 401);
        const QList<StandinRequest> hits = m_standin.requests(QStringLiteral("GET"), QStringLiteral("/collect"));
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits.first().query, query);
        QCOMPARE(hits.first().status, 200);
    }

    void delayedAnswer()
    {
        QVERIFY(m_standin.delayNext(QStringLiteral("GET"), USER_PATH, 1, 800));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(get(USER_PATH)->HTTPStatus(), 200);
        QVERIFY2(timer.elapsed() >= 800, qPrintable(QString::number(timer.elapsed())));
        timer.restart();
        QCOMPARE(get(USER_PATH)->HTTPStatus(), 200);
        QVERIFY(timer.elapsed() < 800);
    }
};

QTEST_GUILESS_MAIN(TestStandin)
#include "tst_standin.moc"
