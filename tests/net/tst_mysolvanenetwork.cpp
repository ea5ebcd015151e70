// Opening connections ahead of the requests that need them: on which host,
// with which TLS settings, and whether the requests then take them.
#include "data/model.h"
#include "net/mysolvanenetwork.h"
#include "net/mysolvanesession.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// An HTTPS server on loopback with the stand-in's certificate that counts the
// connections it accepts, those whose TLS handshake completes and those whose
// handshake fails, and answers every request on a completed one with an empty
// 200 (keeping the connection open); requests for /held are answered only
// once release() is called.
class CountingServer : public QObject
{
public:
    bool listen(const QHostAddress &address)
    {
        QFile certificate(QStringLiteral(MYTARSEL_STANDIN_CERT));
        QFile key(QStringLiteral(MYTARSEL_STANDIN_KEY));
        if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
            return false;
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(certificate.readAll()));
        configuration.setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa));
        m_server.setSslConfiguration(configuration);
        connect(&m_server, &QSslServer::startedEncryptionHandshake, this, [this] { ++accepted; });
        connect(&m_server, &QSslServer::errorOccurred, this,
                [this](QSslSocket *socket) { failedSockets.insert(socket); });
        connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (m_server.hasPendingConnections())
                serve(m_server.nextPendingConnection());
        });
        return m_server.listen(address);
    }

    quint16 port() const { return m_server.serverPort(); }
    QString base(const QString &host) const
    {
        return QStringLiteral("https://%1:%2").arg(host).arg(port());
    }

    void release()
    {
        for (const QPointer<QTcpSocket> &socket : std::as_const(m_held)) {
            if (socket)
                socket->write(OK);
        }
        m_held.clear();
    }

    int accepted = 0;
    int encrypted = 0;
    QSet<QSslSocket *> failedSockets;

private:
    static constexpr char OK[] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";

    void serve(QTcpSocket *socket)
    {
        ++encrypted;
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QIODevice::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            qsizetype end;
            while ((end = buffer->indexOf("\r\n\r\n")) >= 0) {
                const bool held = buffer->startsWith("GET /held ");
                buffer->remove(0, end + 4);
                if (held)
                    m_held.append(socket);
                else
                    socket->write(OK);
            }
        });
    }

    QList<QPointer<QTcpSocket>> m_held;

    QSslServer m_server;
};

} // namespace

class TestMySolvaneNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void warmedConnectionsAreTaken();
    void warmsOnlyAnHttpsBaseWithAHost_data();
    void warmsOnlyAnHttpsBaseWithAHost();
    void verifiesTheServer();
    void signInLoadWarmsTheBaseHostAndDemoNothing();

private:
    // GETs of the paths on the base, at once; true when all answered 200.
    static bool getAll(QNetworkAccessManager *manager, const QString &base, int count);
};

void TestMySolvaneNetwork::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(!qEnvironmentVariableIsEmpty("MYTARSEL_EXTRA_CA"),
             "the tests trust the stand-in's certificate through MYTARSEL_EXTRA_CA");
}

bool TestMySolvaneNetwork::getAll(QNetworkAccessManager *manager, const QString &base, int count)
{
    QList<QPointer<QNetworkReply>> replies;
    for (int i = 0; i < count; ++i)
        replies.append(manager->get(MySolvaneNetwork::request(QUrl(base + "/item/" + QString::number(i)))));
    bool ok = true;
    for (const QPointer<QNetworkReply> &reply : std::as_const(replies)) {
        if (!reply->isFinished()) {
            QSignalSpy finished(reply.get(), &QNetworkReply::finished);
            if (!finished.wait(10000))
                return false;
        }
        ok = ok && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
        delete reply.get();
    }
    return ok;
}

// The warmed connections must be the ones the requests take: a connection
// opened under another key of the manager (another protocol offer, another
// TLS configuration) would sit unused while the requests open their own.
// As on the road, they are asked for while a request keeps the first busy.
void TestMySolvaneNetwork::warmedConnectionsAreTaken()
{
    CountingServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString base = server.base(QStringLiteral("127.0.0.1"));
    QNetworkAccessManager manager;
    MySolvaneNetwork::configure(&manager);

    QVERIFY(getAll(&manager, base, 1));
    std::unique_ptr<QNetworkReply> held(manager.get(MySolvaneNetwork::request(QUrl(base + "/held"))));
    QCOMPARE(MySolvaneNetwork::warmConnections(&manager, QUrl(base + "/users/x/locations"), 4), 4);
    QTRY_COMPARE(server.encrypted, 5);
    server.release();
    QSignalSpy heldFinished(held.get(), &QNetworkReply::finished);
    QVERIFY(held->isFinished() || heldFinished.wait());

    QVERIFY(getAll(&manager, base, 5));
    QCOMPARE(server.accepted, 5);
    QCOMPARE(server.encrypted, 5);
}

void TestMySolvaneNetwork::warmsOnlyAnHttpsBaseWithAHost_data()
{
    QTest::addColumn<QString>("base"); // %1: the server's port
    QTest::addColumn<int>("count");

    QTest::newRow("plain http") << "http://127.0.0.1:%1" << 2;
    QTest::newRow("no host") << "https://:%1/users" << 2;
    QTest::newRow("empty") << "" << 2;
    QTest::newRow("none asked") << "https://127.0.0.1:%1" << 0;
}

void TestMySolvaneNetwork::warmsOnlyAnHttpsBaseWithAHost()
{
    QFETCH(QString, base);
    QFETCH(int, count);
    CountingServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QNetworkAccessManager manager;
    MySolvaneNetwork::configure(&manager);

    const QUrl url(base.contains(QLatin1String("%1")) ? base.arg(server.port()) : base);
    QCOMPARE(MySolvaneNetwork::warmConnections(&manager, url, count), 0);
    // A request made afterwards arrives alone: nothing came from the call.
    QVERIFY(getAll(&manager, server.base(QStringLiteral("127.0.0.1")), 1));
    QCOMPARE(server.accepted, 1);
}

// Verification stays on: to a server whose certificate does not name the
// host connected to, no handshake completes.
void TestMySolvaneNetwork::verifiesTheServer()
{
    CountingServer server;
    if (!server.listen(QHostAddress(QStringLiteral("127.0.0.2"))))
        QSKIP("no loopback address 127.0.0.2 here");
    QNetworkAccessManager manager;
    MySolvaneNetwork::configure(&manager);

    QCOMPARE(MySolvaneNetwork::warmConnections(&manager, QUrl(server.base("127.0.0.2")), 3), 3);
    QTRY_VERIFY(server.accepted > 0 && server.failedSockets.size() == server.accepted);
    QCOMPARE(server.encrypted, 0);
}

// The load sequence after sign-in opens, beside its locations request, the
// connections its five simultaneous loads need, to the base address's host;
// the demo opens none.
void TestMySolvaneNetwork::signInLoadWarmsTheBaseHostAndDemoNothing()
{
    CountingServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString savedBase = MySolvaneSession::apiURL;
    MySolvaneSession::apiURL = server.base(QStringLiteral("127.0.0.1"));

    Model::initDemoData();
    Model::changeLocation(0);
    Model::changeSystem(0);
    QCOMPARE(server.accepted, 0);

    QSignalSpy answered(Model::instance(), &Model::locationError);
    QSignalSpy failed(Model::instance(), &Model::error);
    Model::initData();
    QTRY_VERIFY(answered.count() + failed.count() == 1);
    QTRY_COMPARE(server.encrypted, 5);
    QCOMPARE(server.accepted, 5);
    MySolvaneSession::apiURL = savedBase;
}

QTEST_GUILESS_MAIN(TestMySolvaneNetwork)
#include "tst_mysolvanenetwork.moc"
