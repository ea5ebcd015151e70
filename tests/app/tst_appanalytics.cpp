#include "apprunner.h"

#include "analytics/analyticstracker.h"
#include "analytics/windowsosstats.h"
#include "data/localstore.h"
#include "data/model.h"
#include "standinprocess.h"
#include "views/signin/loginviewscrolling.h"

#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>

namespace {

// The account of the fixture tests/app/service (see tst_appflow.cpp).
const QString USER = QStringLiteral("cottage@example.com");
const QString PASSWORD = QStringLiteral("Lakeside-2024!");
// What a hit must never carry: the account, its address and its thermostat.
const QStringList PRIVATE_TEXTS = { USER, QStringLiteral("cottage"), PASSWORD, QStringLiteral("Lakeside"),
                                    QStringLiteral("Upstairs"), QStringLiteral("Loft"), QStringLiteral("CTG1") };

} // namespace

// The real application, QML included, reporting its screens to the stand-in's
// collector (MYTARSEL_ANALYTICS_URL) while it talks to the stand-in service.
class TestAppAnalytics : public QObject
{
    Q_OBJECT

    StandinProcess m_standin { QStringLiteral(MYTARSEL_APP_FIXTURES) };
    std::unique_ptr<AppRunner> m_app;
    views::ScreenServices m_services;

    QList<StandinRequest> hits() { return m_standin.requests(QStringLiteral("GET"), QStringLiteral("/collect")); }

    QStringList screenNames()
    {
        QStringList names;
        const QList<StandinRequest> sent = hits();
        for (const StandinRequest &hit : sent)
            names.append(QUrlQuery(hit.query).queryItemValue(QStringLiteral("cd"), QUrl::FullyDecoded)
                                 .replace(u'+', u' '));
        return names;
    }

    // Signs in by itself (a remembered user) and waits for the home screen.
    bool startSignedIn()
    {
        m_app = std::make_unique<AppRunner>(m_standin.baseUrl(), QSize(360, 640), m_services);
        return m_app->isStarted() && m_app->waitForScreen(QStringLiteral("TQVHomeView"), 15000);
    }

    // Every hit names the screen and its class and nothing about the user;
    // the service's own requests carry no hit.
    void verifyHits(const QStringList &classNames)
    {
        const QList<StandinRequest> sent = hits();
        QCOMPARE(sent.size(), classNames.size());
        const QString clientId = LocalStore::plainItem(QStringLiteral("myTarsel"), Model::LOCAL_STORAGE_CLIENT_ID);
        for (qsizetype i = 0; i < sent.size(); ++i) {
            const StandinRequest &hit = sent.at(i);
            const QUrlQuery query(hit.query);
            QStringList keys;
            for (const auto &[key, value] : query.queryItems())
                keys.append(key);
            keys.removeOne(QStringLiteral("ul")); // only when the system names a language
            QCOMPARE(keys, (QStringList{ "v", "t", "tid", "an", "av", "sr", "cid", "cd", "dp", "ht", "z" }));
            QCOMPARE(query.queryItemValue(QStringLiteral("t")), "appview");
            QCOMPARE(query.queryItemValue(QStringLiteral("cid")), clientId);
            QCOMPARE(query.queryItemValue(QStringLiteral("dp"), QUrl::FullyDecoded), classNames.at(i));
            QVERIFY(!hit.hasHeader("Authorization"));
            QVERIFY(!hit.hasHeader("Cookie"));
            const QString decoded = QUrl::fromPercentEncoding(hit.query.toUtf8());
            for (const QString &text : PRIVATE_TEXTS)
                QVERIFY2(!decoded.contains(text, Qt::CaseInsensitive), qPrintable(text));
        }
        // The service's requests go with the HTTP client's own user agent;
        // a hit's is that one rewritten for this system.
        QByteArray clientAgent;
        const QList<StandinRequest> all = m_standin.requests();
        for (const StandinRequest &request : all) {
            if (request.path == QLatin1String("/collect"))
                continue;
            QVERIFY2(!request.query.contains(QLatin1String("cid=")), qPrintable(request.path));
            clientAgent = request.header("User-Agent");
        }
        QVERIFY(!clientAgent.isEmpty());
        const QString expectedAgent =
                AnalyticsTracker::userAgent(QString::fromLatin1(clientAgent), WindowsOsStats::platformName());
        for (const StandinRequest &hit : sent)
            QCOMPARE(QString::fromLatin1(hit.header("User-Agent")), expectedAgent);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        LocalStore::instance()->preload({});
        QVERIFY2(m_standin.start(), qPrintable(m_standin.errorString()));
        qputenv(AnalyticsTracker::URL_VARIABLE, m_standin.url(QStringLiteral("/collect")).toUtf8());
    }

    void cleanupTestCase() { qunsetenv(AnalyticsTracker::URL_VARIABLE); }

    void init()
    {
        QVERIFY(m_standin.reset());
        // A remembered user (without a keychain the password is not kept in
        // the store itself), read by the sign-in screen through its navigator.
        m_services.itemReader = [](const QString &key) {
            if (key == Model::LOCAL_STORAGE_USERNAME)
                return USER;
            if (key == Model::LOCAL_STORAGE_PASSWORD)
                return PASSWORD;
            return key == Model::LOCAL_STORAGE_REMEMBER ? QStringLiteral("true") : QString();
        };
        m_services.itemWriter = [](const QString &, const QString &) {};
    }

    void cleanup()
    {
        m_app.reset();
        AppRunner::resetSharedState();
    }

    // The sign-in screen shown at start is reported, then the home screen
    // it replaces: one hit each.
    void signInBySelfReportsLoginAndHome()
    {
        QVERIFY(startSignedIn());
        QTRY_COMPARE_WITH_TIMEOUT(screenNames(), (QStringList{ "Login", "Home" }), 5000);
        m_app->settle();
        QTest::qWait(200);
        verifyHits({ "views::LoginViewScrolling", "views::TQVHomeView" });
    }

    // The home screen's fan button: one more hit, for the fan screen.
    void fanScreenIsReported()
    {
        QVERIFY(startSignedIn());
        QVERIFY(m_app->tap(QStringLiteral("fanButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVFanView")));
        QTRY_COMPARE_WITH_TIMEOUT(screenNames(), (QStringList{ "Login", "Home", "Fan" }), 5000);
        QTest::qWait(200);
        verifyHits({ "views::LoginViewScrolling", "views::TQVHomeView", "views::TQVFanView" });
    }
};

QTEST_MAIN(TestAppAnalytics)
#include "tst_appanalytics.moc"
