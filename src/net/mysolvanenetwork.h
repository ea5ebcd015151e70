#pragma once

#include <QNetworkRequest>
#include <QSslConfiguration>

class QNetworkAccessManager;

// The HTTP client's policy, in one place: the idle timeout, no redirects (a
// signature belongs to one address), no authentication of its own, and the
// certificate authorities trusted for TLS.
namespace MySolvaneNetwork {

inline constexpr int IDLE_TIMEOUT_MS = 60000;

// Applies the policy to an access manager.
void configure(QNetworkAccessManager *manager);

// The process-wide access manager, configured; made on first use.
QNetworkAccessManager *sharedAccessManager();

// The system's certificate authorities plus those of the PEM file named by
// the environment variable MYTARSEL_EXTRA_CA. Verification always stays on.
QSslConfiguration sslConfiguration();

// A request to the address with the policy's per-request attributes set.
QNetworkRequest request(const QUrl &url);

} // namespace MySolvaneNetwork
