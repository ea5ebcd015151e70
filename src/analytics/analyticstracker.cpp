/*
 * Reports the screen on top of the stack by one GET to the collection endpoint after a completed
 * change. init() collects the device's fixed fields and replaces the running tracker; the
 * constructor decides once whether the endpoint is usable and connects to the navigator only then.
 * From there the navigator's signal runs trackActiveView(), which takes the screen's data, has
 * hitQuery() and formEncode() build the query, and sends it. The navigator, the access manager and
 * the single instance are held by QPointer, so they read as null once destroyed.
 */
#include "analytics/analyticstracker.h"

#include "analytics/windowsosstats.h"
#include "data/model.h"
#include "data/xmlvalueparsing.h"
#include "mytarselsettings.h"
#include "net/mysolvanenetwork.h"
#include "views/base/screennavigator.h"
#include "views/base/stackscreen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QScreen>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <limits>

Q_LOGGING_CATEGORY(lcAnalytics, "mytarsel.analytics")

QPointer<AnalyticsTracker> AnalyticsTracker::s_instance;

AnalyticsTracker::Device AnalyticsTracker::Device::current()
{
    Device device;
    // The screen's size is in device-independent pixels, so it is multiplied by the pixel ratio:
    // 1280x720 at 1.5 gives "1920x1080". Without a screen the text stays empty and hits carry an
    // empty "sr".
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        device.screenResolution = screenResolutionText(QSizeF(screen->size()) * screen->devicePixelRatio());
    device.userLanguage = firstLanguage(QLocale::system().uiLanguages());
    device.userAgent = AnalyticsTracker::userAgent(DEFAULT_USER_AGENT, WindowsOsStats::platformName());
    return device;
}

QString AnalyticsTracker::configuredTrackingUrl()
{
    // Tests whether the variable exists, not whether it holds text: one set to nothing must switch
    // reporting off instead of falling back to the build's setting.
    if (qEnvironmentVariableIsSet(URL_VARIABLE))
        return qEnvironmentVariable(URL_VARIABLE);
    return QString::fromUtf8(MyTarselSettings::AnalyticsUrl);
}

QString AnalyticsTracker::configuredTrackingId()
{
    return QString::fromUtf8(MyTarselSettings::AnalyticsPropertyId);
}

AnalyticsTracker *AnalyticsTracker::init(const QString &trackingUrl, const QString &trackingId,
                                         const QString &clientId, views::ScreenNavigator *navigator)
{
    // Deleting clears the QPointer, and deleting null is harmless on the first call. Pointers
    // obtained earlier from instance() are dangling after this.
    delete s_instance;
    // Without an endpoint nothing is sent, and the process's access manager
    // is left to be made by the first request that needs it.
    QNetworkAccessManager *manager =
            trackingUrl.isEmpty() ? nullptr : MySolvaneNetwork::sharedAccessManager();
    // The application object becomes the parent and deletes the tracker at exit; instance()
    // returns null from then on.
    s_instance = new AnalyticsTracker(trackingUrl, trackingId, clientId, navigator, manager,
                                      Device::current(), QCoreApplication::instance());
    return s_instance;
}

AnalyticsTracker *AnalyticsTracker::instance()
{
    return s_instance;
}

QString AnalyticsTracker::generateClientId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

AnalyticsTracker::AnalyticsTracker(const QString &trackingUrl, const QString &trackingId,
                                   const QString &clientId, views::ScreenNavigator *navigator,
                                   QNetworkAccessManager *manager, const Device &device,
                                   QObject *parent)
    : QObject(parent),
      m_trackingUrl(trackingUrl),
      m_trackingId(trackingId),
      m_clientId(clientId),
      m_navigator(navigator),
      m_manager(manager),
      m_device(device),
      m_clock([] { return QDateTime::currentMSecsSinceEpoch(); }),
      m_random([] { return QRandomGenerator::global()->generateDouble(); })
{
    // An empty endpoint is the regular way to turn reporting off, so it leaves m_sending false
    // without a warning. Any other unusable address is logged.
    if (!trackingUrl.isEmpty()) {
        // Strict parsing makes a malformed address invalid, where the tolerant default would try
        // to repair it.
        const QUrl url(trackingUrl, QUrl::StrictMode);
        m_sending = url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
        if (!m_sending)
            qCWarning(lcAnalytics) << "the collection endpoint is not an https address; no usage is reported";
    }
    if (m_sending && navigator)
        connect(navigator, &views::ScreenNavigator::changeCompleted, this, &AnalyticsTracker::trackActiveView);
}

AnalyticsTracker::~AnalyticsTracker() = default;

// hitQuery() calls the function without testing it, so it must not be empty; the same holds for
// setRandom().
void AnalyticsTracker::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void AnalyticsTracker::setRandom(Random random)
{
    m_random = std::move(random);
}

QByteArray AnalyticsTracker::hitQuery(const QString &className, const AnalyticsViewData &data) const
{
    QList<QPair<QString, QString>> fields = {
        { QStringLiteral("v"), QStringLiteral("1") },
        { QStringLiteral("t"), QStringLiteral("appview") },
        { QStringLiteral("tid"), m_trackingId },
        { QStringLiteral("an"), APP_NAME },
        { QStringLiteral("av"), Model::VERSION },
        { QStringLiteral("sr"), m_device.screenResolution },
    };
    // Without a language the key is absent, so a screen parameter named "ul" is then inserted as a
    // new field instead of replacing one.
    if (!m_device.userLanguage.isEmpty())
        fields.append({ QStringLiteral("ul"), m_device.userLanguage });
    fields.append({ QStringLiteral("cid"), m_clientId });
    fields.append({ QStringLiteral("cd"), data.title() });
    fields.append({ QStringLiteral("dp"), className });
    // Marks the place between the screen's fields and the closing "ht" and "z": index 10 with a
    // language, 9 without. New parameters go in here, which keeps "z" last.
    const qsizetype ownEnd = fields.size();
    fields.append({ QStringLiteral("ht"), QString::number(m_clock()) });
    // The shortest text that reads back as the same number.
    const double buster = m_random() * std::numeric_limits<double>::max();
    // Such a number has an exponent, for example 8.98846567431158e+307 for a random value of 0.5;
    // formEncode() later turns its plus sign into %2B.
    fields.append({ QStringLiteral("z"), QString::number(buster, 'g', QLocale::FloatingPointShortest) });

    qsizetype insertAt = ownEnd;
    const AnalyticsViewData::Parameters parameters = data.parameters();
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        // The search covers "ht" and "z" too, so a parameter can replace those as well. It is
        // repeated for each key because an insertion can invalidate iterators into the list.
        // Parameters come in key order, and advancing insertAt preserves that order.
        const auto own = std::find_if(fields.begin(), fields.end(),
                                      [&](const auto &field) { return field.first == it.key(); });
        if (own != fields.end())
            own->second = it.value();
        else
            fields.insert(insertAt++, { it.key(), it.value() });
    }
    return formEncode(fields);
}

// The guards also cover a navigator or manager destroyed since the start. The inherits() test
// compares qualified class names as text, so renaming or moving either class stops its reports
// without a compile error. The class name sent is that of the most derived class with its own
// meta-object, not the base tested for.
void AnalyticsTracker::trackActiveView()
{
    if (!m_sending || !m_navigator || !m_manager)
        return;
    const views::StackScreen *screen = m_navigator->activeView();
    // Only the base screens and the sign-in screen report themselves.
    if (!screen || !(screen->inherits("views::TQVView") || screen->inherits("views::LoginViewScrolling")))
        return;
    const AnalyticsViewData data = screen->getAnalyticsData();
    QUrl url(m_trackingUrl);
    // The query is already encoded and pure ASCII, so Latin-1 loses nothing, and strict mode takes
    // it as encoded text.
    url.setQuery(QString::fromLatin1(hitQuery(QString::fromLatin1(screen->metaObject()->className()), data)),
                 QUrl::StrictMode);
    QNetworkRequest request = MySolvaneNetwork::request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_device.userAgent);
    qCDebug(lcAnalytics).noquote() << "screen" << data.title();
    // Sent and forgotten: whatever the collector answers, or a failure, is dropped.
    QNetworkReply *reply = m_manager->get(request);
    // finished() follows a failure as well, so the reply is freed either way; otherwise replies
    // would pile up until the manager is destroyed.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

QByteArray AnalyticsTracker::formEncode(const QList<QPair<QString, QString>> &fields)
{
    // A plus sign in the text becomes %2B before blanks become "+", so the two stay distinct: "a
    // b+c" gives "a+b%2Bc".
    const auto encode = [](const QString &text) {
        // The blank is left alone by the percent-encoding, then becomes "+".
        return text.toUtf8().toPercentEncoding(QByteArrayLiteral(" ")).replace(' ', '+');
    };
    QByteArray out;
    for (const auto &[key, value] : fields) {
        if (!out.isEmpty())
            out += '&';
        out += encode(key) + '=' + encode(value);
    }
    return out;
}

QString AnalyticsTracker::screenResolutionText(const QSizeF &pixels)
{
    const auto round = [](qreal value) { return qint64(XmlValueParsing::roundHalfUp(value)); };
    return QString::number(round(pixels.width())) + u'x' + QString::number(round(pixels.height()));
}

QString AnalyticsTracker::firstLanguage(const QStringList &uiLanguages)
{
    // value(0) gives an empty string for an empty list, where at(0) would be out of range.
    const QString first = uiLanguages.value(0);
    // The C (POSIX) locale names no language.
    if (first == QLatin1String("C") || first == QLatin1String("POSIX"))
        return QString();
    return first;
}

QString AnalyticsTracker::osVersion(const QString &platformName)
{
    // The trailing run of digits and dots (a scan: start-up compiles no
    // regular expression for it).
    qsizetype start = platformName.size();
    // Walks back from the end while the character before start is an ASCII digit or a dot.
    // "Windows 8.1" stops at the blank and gives "8.1"; "Mac OS" stops at once and gives an empty
    // text.
    for (; start > 0; --start) {
        const QChar c = platformName.at(start - 1);
        if (!(c >= u'0' && c <= u'9') && c != u'.')
            break;
    }
    return platformName.mid(start);
}

// "X (Windows; U)" with the name "Windows 7" becomes "X (Windows NT 6.1; U)". DEFAULT_USER_AGENT
// contains neither system name, so it comes back unchanged.
QString AnalyticsTracker::userAgent(const QString &defaultAgent, const QString &platformName)
{
    static const QString windows = QStringLiteral("Windows");
    qsizetype at = defaultAgent.lastIndexOf(windows, -1, Qt::CaseInsensitive);
    if (at >= 0)
        return defaultAgent.left(at) + WindowsOsStats::tokenFor(platformName)
                + defaultAgent.mid(at + windows.size());

    static const QString macOsX = QStringLiteral("Mac OS X");
    at = defaultAgent.lastIndexOf(macOsX, -1, Qt::CaseInsensitive);
    const QString version = osVersion(platformName);
    if (at < 0 || version.isEmpty())
        return defaultAgent;
    // The version goes directly behind the name and the rest is kept: "(Intel Mac OS X)" with "Mac
    // OS 10.9.5" gives "(Intel Mac OS X 10.9.5)".
    const qsizetype end = at + macOsX.size();
    return defaultAgent.left(end) + u' ' + version + defaultAgent.mid(end);
}
