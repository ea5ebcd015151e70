#include "analytics/analyticstracker.h"
#include "analytics/windowsosstats.h"
#include "views/base/screennavigator.h"
#include "views/base/tqvview.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <cmath>
#include <limits>
#include <memory>

using views::ScreenNavigator;

namespace {

const QString ENDPOINT = QStringLiteral("https://collector.example/collect");
const QString PROPERTY = QStringLiteral("UA-12345-6");
const QString CLIENT = QStringLiteral("35009a79-1a05-49d7-b876-2b884d0f825b");
const qint64 NOW = 1700000000123;

// Every request is recorded and answered by an empty data: URL, so that no
// hit leaves the process.
class RecordingAccessManager : public QNetworkAccessManager
{
public:
    QList<QNetworkRequest> requests;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override
    {
        requests.append(request);
        return QNetworkAccessManager::createRequest(operation, QNetworkRequest(QUrl(QStringLiteral("data:,"))),
                                                    outgoingData);
    }
};

// A screen that is not a base screen: it reports nothing.
class SilentScreen : public views::StackScreen
{
public:
    void creationCompleteHandler() override {}
};

AnalyticsTracker::Device device(const QString &language = QStringLiteral("en-US"))
{
    return { QStringLiteral("1024x768"), language, AnalyticsTracker::DEFAULT_USER_AGENT };
}

// The fields of a query, in order, still encoded.
QList<QPair<QByteArray, QByteArray>> fieldsOf(const QByteArray &query)
{
    QList<QPair<QByteArray, QByteArray>> fields;
    for (const QByteArray &pair : query.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        fields.append({ pair.left(equals), pair.mid(equals + 1) });
    }
    return fields;
}

QByteArray fieldOf(const QByteArray &query, const QByteArray &key)
{
    for (const auto &[name, value] : fieldsOf(query)) {
        if (name == key)
            return value;
    }
    return {};
}

} // namespace

class TestAnalyticsTracker : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScreenNavigator> m_navigator;
    std::unique_ptr<RecordingAccessManager> m_manager;

    std::unique_ptr<AnalyticsTracker> makeTracker(const QString &endpoint = ENDPOINT,
                                                  const AnalyticsTracker::Device &fixed = device())
    {
        auto tracker = std::make_unique<AnalyticsTracker>(endpoint, PROPERTY, CLIENT, m_navigator.get(),
                                                          m_manager.get(), fixed);
        tracker->setClock([] { return NOW; });
        tracker->setRandom([] { return 0.25; });
        return tracker;
    }

    // The screen names (cd) of the hits sent so far.
    QStringList screenNames() const
    {
        QStringList names;
        for (const QNetworkRequest &request : std::as_const(m_manager->requests))
            names.append(QUrl::fromPercentEncoding(fieldOf(request.url().query(QUrl::FullyEncoded).toLatin1(), "cd")
                                                           .replace('+', ' ')));
        return names;
    }

    // Lets the navigator's end-of-turn flush and the deferred deletes run.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_manager = std::make_unique<RecordingAccessManager>();
        m_navigator = std::make_unique<ScreenNavigator>(nullptr);
        for (const QString &name : { "Home", "Fan", "Menu" }) {
            m_navigator->registerScreen(name, [name] {
                auto *view = new views::TQVView;
                view->setTitle(name);
                return view;
            }, QUrl());
        }
        m_navigator->registerScreen(QStringLiteral("Silent"), [] { return new SilentScreen; }, QUrl());
    }

    void cleanup()
    {
        m_navigator.reset();
        settle();
        m_manager.reset();
    }

    // The query of a hit as the screens will report themselves.
    void hitQuery_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("className");
        QTest::addColumn<AnalyticsViewData::Parameters>("parameters");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("query");

        const auto head = [](const QByteArray &language) {
            return "v=1&t=appview&tid=UA-12345-6&an=MyTarsel&av=1.6&sr=1024x768"
                    + (language.isEmpty() ? QByteArray() : "&ul=" + language)
                    + "&cid=35009a79-1a05-49d7-b876-2b884d0f825b";
        };
        const QByteArray tail = "&ht=1700000000123&z=4.4942328371557893e%2B307";
        const QByteArray english = head("en-US");
        QTest::newRow("fan screen pushed") << "Fan" << "views::TQVFanView" << AnalyticsViewData::Parameters()
                << "en-US" << english + "&cd=Fan&dp=views%3A%3ATQVFanView" + tail;
        QTest::newRow("home on the way back") << "Home" << "views::TQVHomeView" << AnalyticsViewData::Parameters()
                << "en-US" << english + "&cd=Home&dp=views%3A%3ATQVHomeView" + tail;
        QTest::newRow("set point for heat") << "Heating Setpoints" << "views::TQVSetpointView"
                << AnalyticsViewData::Parameters() << "en-US"
                << english + "&cd=Heating+Setpoints&dp=views%3A%3ATQVSetpointView" + tail;
        QTest::newRow("set point for cool") << "Cooling Setpoints" << "views::TQVSetpointView"
                << AnalyticsViewData::Parameters() << "en-US"
                << english + "&cd=Cooling+Setpoints&dp=views%3A%3ATQVSetpointView" + tail;
        QTest::newRow("set point without data") << "Cooling Setpoints" << "views::TQVSetpointView"
                << AnalyticsViewData::Parameters() << "en-US"
                << english + "&cd=Cooling+Setpoints&dp=views%3A%3ATQVSetpointView" + tail;
        QTest::newRow("Wi-Fi menu") << "Wifi Menu" << "views::TQVWifiMenuView" << AnalyticsViewData::Parameters()
                << "en-US" << english + "&cd=Wifi+Menu&dp=views%3A%3ATQVWifiMenuView" + tail;
        QTest::newRow("service address") << "Wifi Menu" << "views::TQVWifiApiUrlView"
                << AnalyticsViewData::Parameters() << "en-US"
                << english + "&cd=Wifi+Menu&dp=views%3A%3ATQVWifiApiUrlView" + tail;
        QTest::newRow("no language: ul left out") << "Login" << "views::LoginViewScrolling"
                << AnalyticsViewData::Parameters() << ""
                << head("") + "&cd=Login&dp=views%3A%3ALoginViewScrolling" + tail;
        QTest::newRow("language encoded") << "Home" << "views::TQVHomeView" << AnalyticsViewData::Parameters()
                << "zh-Hant-TW" << head("zh-Hant-TW") + "&cd=Home&dp=views%3A%3ATQVHomeView" + tail;
        // A key of the hit keeps its place with the new value; other keys go
        // before ht.
        QTest::newRow("parameters") << "Fan" << "views::TQVFanView"
                << AnalyticsViewData::Parameters{ { "cd", "Fan/Auto" }, { "cd1", "a b&c=d" }, { "z", "1" } }
                << "en-US"
                << english + "&cd=Fan%2FAuto&dp=views%3A%3ATQVFanView&cd1=a+b%26c%3Dd&ht=1700000000123&z=1";
    }

    void hitQuery()
    {
        QFETCH(QString, screenName);
        QFETCH(QString, className);
        QFETCH(AnalyticsViewData::Parameters, parameters);
        QFETCH(QString, language);
        const auto tracker = makeTracker(ENDPOINT, device(language));
        QTEST(tracker->hitQuery(className, AnalyticsViewData(screenName, parameters)), "query");
    }

    // The encoding of an HTML form, byte by byte of the UTF-8.
    void formEncode_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("unreserved") << "AZaz09-._~" << QByteArray("k=AZaz09-._~");
        QTest::newRow("blanks") << " a  b " << QByteArray("k=+a++b+");
        QTest::newRow("plus and delimiters") << "1e+308&x=/?#:" << QByteArray("k=1e%2B308%26x%3D%2F%3F%23%3A");
        QTest::newRow("percent") << "100%" << QByteArray("k=100%25");
        QTest::newRow("non-ASCII") << QString::fromUtf8("Küche €") << QByteArray("k=K%C3%BCche+%E2%82%AC");
        QTest::newRow("empty") << "" << QByteArray("k=");
    }

    void formEncode()
    {
        QFETCH(QString, value);
        QTEST(AnalyticsTracker::formEncode({ { QStringLiteral("k"), value } }), "encoded");
    }

    // z: the shortest text that reads back as the same number.
    void cacheBuster_data()
    {
        QTest::addColumn<double>("random");
        QTest::addColumn<QByteArray>("z");
        QTest::newRow("zero") << 0.0 << QByteArray("0");
        QTest::newRow("half") << 0.5 << QByteArray("8.988465674311579e%2B307");
        QTest::newRow("just below one") << 0.999999 << QByteArray("1.7976913371691808e%2B308");
        QTest::newRow("largest below one") << std::nextafter(1.0, 0.0) << QByteArray("1.7976931348623155e%2B308");
    }

    void cacheBuster()
    {
        QFETCH(double, random);
        const auto tracker = makeTracker();
        tracker->setRandom([random] { return random; });
        const QByteArray z = fieldOf(tracker->hitQuery(QStringLiteral("views::TQVHomeView"), AnalyticsViewData()), "z");
        QTEST(z, "z");
        QCOMPARE(QByteArray::fromPercentEncoding(z).toDouble(), random * std::numeric_limits<double>::max());
    }

    // One hit per completed change of the stack, for the screen shown; a
    // screen that is not a base screen reports nothing.
    void hitPerCompletedChange_data()
    {
        QTest::addColumn<QStringList>("operations"); // "|" ends a turn of the event loop
        QTest::addColumn<QStringList>("hits");
        QTest::newRow("push") << QStringList{ "push Fan" } << QStringList{ "Fan" };
        QTest::newRow("push, then back") << QStringList{ "push Fan", "|", "pop" } << QStringList{ "Fan", "Home" };
        QTest::newRow("two pushes in one turn") << QStringList{ "push Fan", "push Menu" } << QStringList{ "Menu" };
        QTest::newRow("sign-out: pop to first, then replace")
                << QStringList{ "push Fan", "|", "first", "replace Menu" } << QStringList{ "Fan", "Menu" };
        QTest::newRow("not a base screen") << QStringList{ "push Silent" } << QStringList{};
        QTest::newRow("back from it") << QStringList{ "push Silent", "|", "pop" } << QStringList{ "Home" };
        QTest::newRow("pop on the first screen") << QStringList{ "pop" } << QStringList{};
    }

    void hitPerCompletedChange()
    {
        QFETCH(QStringList, operations);
        const auto tracker = makeTracker();
        // The first screen, shown at start, is reported.
        m_navigator->setFirstView(QStringLiteral("Home"));
        QCOMPARE(screenNames(), QStringList{ "Home" });
        m_manager->requests.clear();

        for (const QString &operation : std::as_const(operations)) {
            const QStringList words = operation.split(u' ');
            if (words[0] == u"push")
                m_navigator->pushView(words[1]);
            else if (words[0] == u"pop")
                m_navigator->popView();
            else if (words[0] == u"first")
                m_navigator->popToFirstView();
            else if (words[0] == u"replace")
                m_navigator->replaceView(words[1]);
            else
                settle();
        }
        settle();
        QTEST(screenNames(), "hits");
        for (const QNetworkRequest &request : std::as_const(m_manager->requests)) {
            QCOMPARE(request.url().adjusted(QUrl::RemoveQuery).toString(), ENDPOINT);
            QCOMPARE(fieldOf(request.url().query(QUrl::FullyEncoded).toLatin1(), "dp"),
                     QByteArray("views%3A%3ATQVView"));
            QCOMPARE(request.header(QNetworkRequest::UserAgentHeader).toString(),
                     AnalyticsTracker::DEFAULT_USER_AGENT);
        }
    }

    // Two hits for the same screen differ in ht and z only (the tracker's
    // own random source).
    void sameScreenTwice()
    {
        AnalyticsTracker tracker(ENDPOINT, PROPERTY, CLIENT, m_navigator.get(), m_manager.get(), device());
        qint64 now = NOW;
        tracker.setClock([&now] { return now += 1000; });
        m_navigator->setFirstView(QStringLiteral("Home"));
        m_navigator->pushView(QStringLiteral("Fan"));
        settle();
        m_navigator->popView();
        settle();
        QCOMPARE(screenNames(), (QStringList{ "Home", "Fan", "Home" }));
        const auto first = fieldsOf(m_manager->requests.at(0).url().query(QUrl::FullyEncoded).toLatin1());
        const auto second = fieldsOf(m_manager->requests.at(2).url().query(QUrl::FullyEncoded).toLatin1());
        QCOMPARE(first.size(), second.size());
        for (qsizetype i = 0; i < first.size(); ++i) {
            QCOMPARE(first[i].first, second[i].first);
            const bool differs = first[i].first == "ht" || first[i].first == "z";
            QVERIFY2((first[i].second != second[i].second) == differs, first[i].first.constData());
        }
    }

    // Only an https endpoint gets hits; an empty one sends nothing at all.
    void endpoint_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("sending");
        QTest::newRow("https") << ENDPOINT << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("plain http") << "http://collector.example/collect" << false;
        QTest::newRow("not an address") << "collector.example collect" << false;
    }

    void endpoint()
    {
        QFETCH(QString, endpoint);
        QFETCH(bool, sending);
        if (!sending && !endpoint.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not an https address"));
        const auto tracker = makeTracker(endpoint);
        QCOMPARE(tracker->isSending(), sending);
        m_navigator->setFirstView(QStringLiteral("Home"));
        m_navigator->pushView(QStringLiteral("Fan"));
        settle();
        tracker->trackActiveView();
        QCOMPARE(m_manager->requests.size(), sending ? 3 : 0);
    }

    // The tracker does not keep the stack alive, and outlives it.
    void navigatorGoesFirst()
    {
        const auto tracker = makeTracker();
        m_navigator->setFirstView(QStringLiteral("Home"));
        m_navigator.reset();
        settle();
        tracker->trackActiveView();
        QCOMPARE(m_manager->requests.size(), 1);
    }

    void screenResolution_data()
    {
        QTest::addColumn<QSizeF>("pixels");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << QSizeF(1024, 768) << "1024x768";
        QTest::newRow("halves upward") << QSizeF(1707.5, 960.5) << "1708x961";
        QTest::newRow("below a half") << QSizeF(1366.49, 767.4) << "1366x767";
    }

    void screenResolution()
    {
        QFETCH(QSizeF, pixels);
        QTEST(AnalyticsTracker::screenResolutionText(pixels), "text");
    }

    void language_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::newRow("first of several") << QStringList{ "fr-CA", "fr", "en" } << "fr-CA";
        QTest::newRow("none") << QStringList{} << "";
        QTest::newRow("C locale") << QStringList{ "C" } << "";
        QTest::newRow("empty text") << QStringList{ "" } << "";
    }

    void language()
    {
        QFETCH(QStringList, uiLanguages);
        QTEST(AnalyticsTracker::firstLanguage(uiLanguages), "language");
    }

    // The user agent, whatever the HTTP client's own is: the Windows token
    // and the Mac OS X version.
    void userAgent_data()
    {
        QTest::addColumn<QString>("agent");
        QTest::addColumn<QString>("platformName");
        QTest::addColumn<QString>("rewritten");
        const QString air = QStringLiteral("Mozilla/5.0 (Windows; U; en-US) AppleWebKit/533.19.4 (KHTML, like Gecko) AdobeAIR/3.1");
        QTest::newRow("Windows 7") << air << "Windows 7"
                << "Mozilla/5.0 (Windows NT 6.1; U; en-US) AppleWebKit/533.19.4 (KHTML, like Gecko) AdobeAIR/3.1";
        QTest::newRow("Windows ME") << air << "Windows ME"
                << "Mozilla/5.0 (Windows 98; Win 9x 4.90; U; en-US) AppleWebKit/533.19.4 (KHTML, like Gecko) AdobeAIR/3.1";
        QTest::newRow("Windows Server 2012 R2, not 2012") << air << "Windows Server 2012 R2"
                << "Mozilla/5.0 (Windows NT 6.3; U; en-US) AppleWebKit/533.19.4 (KHTML, like Gecko) AdobeAIR/3.1";
        QTest::newRow("name not in the table") << air << "Windows 10" << air;
        QTest::newRow("name in another letter case") << air << "windows 7" << air;
        QTest::newRow("no name") << air << "" << air;
        QTest::newRow("last occurrence, any case") << "Windows/1 (windows; x)" << "Windows XP"
                << "Windows/1 (Windows NT 5.1; x)";
        QTest::newRow("Windows before Mac OS X") << "(Mac OS X; Windows)" << "Windows 8" << "(Mac OS X; Windows NT 6.2)";
        QTest::newRow("Mac OS X version") << "Mozilla/5.0 (Macintosh; U; Intel Mac OS X; en)" << "Mac OS 10.9.5"
                << "Mozilla/5.0 (Macintosh; U; Intel Mac OS X 10.9.5; en)";
        QTest::newRow("Mac OS X, any case, last one") << "Mac OS X (mac os x)" << "Mac OS 13.0"
                << "Mac OS X (mac os x 13.0)";
        QTest::newRow("name without a version") << "Mozilla/5.0 (Macintosh; Intel Mac OS X)" << "macOS Ventura (13.0)"
                << "Mozilla/5.0 (Macintosh; Intel Mac OS X)";
        QTest::newRow("neither") << AnalyticsTracker::DEFAULT_USER_AGENT << "Debian GNU/Linux 12 (bookworm)"
                << AnalyticsTracker::DEFAULT_USER_AGENT;
    }

    void userAgent()
    {
        QFETCH(QString, agent);
        QFETCH(QString, platformName);
        QTEST(AnalyticsTracker::userAgent(agent, platformName), "rewritten");
    }

    void osVersion_data()
    {
        QTest::addColumn<QString>("platformName");
        QTest::addColumn<QString>("version");
        QTest::newRow("three parts") << "Mac OS 10.9.5" << "10.9.5";
        QTest::newRow("one part") << "Mac OS 13" << "13";
        QTest::newRow("digits inside only") << "Mac OS 10.9.5 beta" << "";
        QTest::newRow("none") << "" << "";
    }

    void osVersion()
    {
        QFETCH(QString, platformName);
        QTEST(AnalyticsTracker::osVersion(platformName), "version");
    }

    void windowsTokens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("token");
        QTest::newRow("first row") << "Windows Mobile" << "Windows Mobile";
        QTest::newRow("Windows NT") << "Windows NT" << "Windows NT 3.1";
        QTest::newRow("Windows Vista") << "Windows Vista" << "Windows NT 6.0";
        QTest::newRow("last row") << "Windows 8.1" << "Windows NT 6.3";
        QTest::newRow("a prefix of a row") << "Windows Server" << "Windows";
        QTest::newRow("trailing blank") << "Windows 8 " << "Windows";
    }

    void windowsTokens()
    {
        QFETCH(QString, name);
        QTEST(WindowsOsStats::tokenFor(name), "token");
    }
};

QTEST_MAIN(TestAnalyticsTracker)
#include "tst_analyticstracker.moc"
