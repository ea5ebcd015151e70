#pragma once

#include "analytics/analyticsviewdata.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class QNetworkAccessManager;

namespace views {
class ScreenNavigator;
class StackScreen;
}

// Usage analytics: after every completed change of the screen stack, one
// Measurement Protocol (version 1) "appview" hit for the screen shown, sent
// to the collection endpoint and forgotten (no answer awaited, nothing
// queued or retried). A hit names the screen and carries the anonymous
// client id, the application's name and version, the screen resolution and
// the system's language: nothing about the user, the account or the
// thermostat. With an empty endpoint nothing is ever sent.
//
// The application object starts the one tracker with init() when its
// creation completes; the tracker does not keep the screen stack alive.
class AnalyticsTracker : public QObject
{
    Q_OBJECT

public:
    static inline const QString APP_NAME = QStringLiteral("MyTarsel");
    // Overrides the build's collection endpoint when set (empty: send nothing).
    static inline const char URL_VARIABLE[] = "MYTARSEL_ANALYTICS_URL";
    // What the HTTP client sends as its user agent when a request names none.
    static inline const QString DEFAULT_USER_AGENT = QStringLiteral("Mozilla/5.0");

    // Milliseconds since 1970-01-01T00:00:00Z.
    using Clock = std::function<qint64()>;
    // Uniform in [0, 1).
    using Random = std::function<double()>;

    // What the tracker takes from the device, once, when it starts.
    struct Device
    {
        QString screenResolution; // "1024x768"
        QString userLanguage;     // empty when the system reports none
        QString userAgent;
        // The primary screen, the system's first preferred language and the
        // HTTP client's user agent rewritten for this system.
        static Device current();
    };

    // The collection endpoint: the environment's MYTARSEL_ANALYTICS_URL when
    // set, else the build's setting. The property id: the build's setting.
    static QString configuredTrackingUrl();
    static QString configuredTrackingId();

    // Starts the application's one tracker (a running one is dropped) on the
    // shared access manager, with this device's fixed fields.
    static AnalyticsTracker *init(const QString &trackingUrl, const QString &trackingId,
                                  const QString &clientId, views::ScreenNavigator *navigator);
    static AnalyticsTracker *instance();

    // A new client id: a random UUID in its 36-character form, lower case.
    static QString generateClientId();

    // A tracker reporting the completed changes of navigator through
    // manager. An endpoint that is not an https address sends nothing.
    AnalyticsTracker(const QString &trackingUrl, const QString &trackingId, const QString &clientId,
                     views::ScreenNavigator *navigator, QNetworkAccessManager *manager,
                     const Device &device, QObject *parent = nullptr);
    ~AnalyticsTracker() override;

    // For tests: the clock of "ht" and the random source of "z".
    void setClock(Clock clock);
    void setRandom(Random random);

    QString trackingUrl() const { return m_trackingUrl; }
    QString trackingId() const { return m_trackingId; }
    QString clientId() const { return m_clientId; }
    QString screenResolution() const { return m_device.screenResolution; }
    QString userLanguage() const { return m_device.userLanguage; }
    QString userAgent() const { return m_device.userAgent; }
    // The endpoint is a usable https address: hits go out.
    bool isSending() const { return m_sending; }

    // The query of a hit for a screen of that class ("views::TQVFanView")
    // reporting data: v, t, tid, an, av, sr, ul (left out without a
    // language), cid, cd, dp, the keys of data's parameters (one equal to a
    // key of the hit replaces its value in place), ht and z; form-encoded.
    // Reads the clock and the random source.
    QByteArray hitQuery(const QString &className, const AnalyticsViewData &data) const;
    // Sends the hit for the screen on top, when it is a screen that reports
    // (a TQVView or the sign-in screen).
    void trackActiveView();

    // Pure parts, for tests.
    // "key=value&..." in the encoding of an HTML form: UTF-8, a blank as "+",
    // every byte outside A-Z a-z 0-9 - . _ ~ percent-encoded.
    static QByteArray formEncode(const QList<QPair<QString, QString>> &fields);
    // Width and height, each rounded to the nearest whole number (halves
    // upward), joined by "x".
    static QString screenResolutionText(const QSizeF &pixels);
    // The first preferred language; none for an empty list or the C locale.
    static QString firstLanguage(const QStringList &uiLanguages);
    // The final run of digits and dots of an operating system's name
    // ("Mac OS 10.9.5" -> "10.9.5"); empty when it does not end in one.
    static QString osVersion(const QString &platformName);
    // The HTTP client's user agent made to tell the system: its last
    // "Windows" (any letter case) becomes WindowsOsStats' token for the
    // name; failing that, its last "Mac OS X" (any letter case) is followed
    // by a blank and osVersion(platformName), when there is one; otherwise
    // it stays as it is.
    static QString userAgent(const QString &defaultAgent, const QString &platformName);

private:
    static QPointer<AnalyticsTracker> s_instance;

    QString m_trackingUrl;
    QString m_trackingId;
    QString m_clientId;
    QPointer<views::ScreenNavigator> m_navigator;
    QPointer<QNetworkAccessManager> m_manager;
    Device m_device;
    bool m_sending = false;
    Clock m_clock;
    Random m_random;
};
