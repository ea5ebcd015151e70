#include "mysolvanenetwork.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QThreadPool>

Q_LOGGING_CATEGORY(lcNetwork, "mytarsel.net")

namespace MySolvaneNetwork {

void configure(QNetworkAccessManager *manager)
{
    manager->setTransferTimeout(IDLE_TIMEOUT_MS);
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    manager->setStrictTransportSecurityEnabled(false);
    // No credential prompt is ever answered: QNetworkAccessManager hands a 401
    // back when nobody supplies credentials in authenticationRequired, and
    // nothing here connects to it.
}

namespace {

QNetworkAccessManager *g_sharedManager = nullptr;

// The manager's HTTP thread closes its cached TLS connections when it ends,
// and that needs the application object: so the manager goes while the
// application still exists (as a child of it, it would go only afterwards).
void dropSharedAccessManager()
{
    delete g_sharedManager;
    g_sharedManager = nullptr;
}

} // namespace

QNetworkAccessManager *sharedAccessManager()
{
    if (!g_sharedManager) {
        g_sharedManager = new QNetworkAccessManager;
        configure(g_sharedManager);
        qAddPostRoutine(dropSharedAccessManager);
    }
    return g_sharedManager;
}

QSslConfiguration sslConfiguration()
{
    static const QSslConfiguration configuration = [] {
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        c.setPeerVerifyMode(QSslSocket::VerifyPeer);
        const QString extra = qEnvironmentVariable("MYTARSEL_EXTRA_CA");
        if (!extra.isEmpty()) {
            const QList<QSslCertificate> certificates = QSslCertificate::fromPath(extra);
            if (certificates.isEmpty())
                qCWarning(lcNetwork) << "No certificate could be read from MYTARSEL_EXTRA_CA" << extra;
            c.addCaCertificates(certificates);
        }
        return c;
    }();
    return configuration;
}

void prepareInBackground()
{
    // The configuration is made once, by whichever thread asks first; a
    // request made meanwhile waits for it.
    QThreadPool::globalInstance()->start([] { sslConfiguration(); });
}

QNetworkRequest request(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setSslConfiguration(sslConfiguration());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute,
                         QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setTransferTimeout(IDLE_TIMEOUT_MS);
    return request;
}

int warmConnections(QNetworkAccessManager *manager, const QUrl &base, int count)
{
    if (!manager || count <= 0 || base.scheme() != QLatin1String("https") || base.host().isEmpty())
        return 0;
    // Requests offer HTTP/2 (QNetworkRequest::Http2AllowedAttribute is on by
    // default) and the manager keeps those connections apart from the ones
    // of requests that do not: offered the same protocols, the connections
    // opened here are the ones the requests take.
    QSslConfiguration configuration = sslConfiguration();
    configuration.setAllowedNextProtocols(
            { QSslConfiguration::ALPNProtocolHTTP2, QSslConfiguration::NextProtocolHttp1_1 });
    const auto port = quint16(base.port(443));
    for (int i = 0; i < count; ++i)
        manager->connectToHostEncrypted(base.host(), port, configuration);
    qCDebug(lcNetwork) << "opening" << count << "connections to" << base.host() << port;
    return count;
}

} // namespace MySolvaneNetwork
