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

// Readies, on a thread of the pool, what the first request would otherwise
// wait for: the TLS library and the configuration of sslConfiguration().
void prepareInBackground();

// A request to the address with the policy's per-request attributes set.
QNetworkRequest request(const QUrl &url);

// Opens up to `count` connections (TCP and TLS) to the host and port of an
// HTTPS base address on the manager, with the policy's TLS configuration, so
// that the requests to that host which follow find them ready and pay no
// set-up. Ask while a request to that host keeps its connection busy: an
// idle connection of the manager counts as ready for all of them. Nothing
// for another scheme or without a host. Returns how many it asked for.
int warmConnections(QNetworkAccessManager *manager, const QUrl &base, int count);

} // namespace MySolvaneNetwork
