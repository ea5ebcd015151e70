#include "mysolvanenetwork.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QSslCertificate>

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

} // namespace MySolvaneNetwork
