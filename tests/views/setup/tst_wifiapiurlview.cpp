#include "components/alertpopupcontainer.h"
#include "data/localstore.h"
#include "data/model.h"
#include "managers/mysolvanepopupmanager.h"
#include "net/mysolvanesession.h"
#include "screenlayout.h"
#include "setupstack.h"
#include "standinprocess.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace views;

namespace {

const QString WIFI_MENU = QStringLiteral("TQVWifiMenuView");
const QString ADDRESS_VIEW = TQVWifiMenuView::WIFI_API_URL_VIEW;
// The address in force before a row: nothing listens there, so a request
// sent before the new address is applied goes nowhere.
const QString DEAD_ADDRESS = QStringLiteral("https://127.0.0.1:9");
const QString USER = QStringLiteral("homeowner@example.com");
const QString PASSWORD = QStringLiteral("Tarsel-2024!");
// In a "typed" column: leave the field as the screen filled it.
const QString AS_SHOWN = QStringLiteral("<as shown>");

QString storedAddress()
{
    return Model::getLocalItem(Model::LOCAL_STORAGE_API_URL);
}

} // namespace

// The service-address screen, headless: what it shows of the stored
// address, what done stores and applies, that done always signs out and back
// never does; the requests it sends, against the stand-in, signed in and in
// demo mode.
class TestWifiApiUrlView : public QObject
{
    Q_OBJECT

    SetupStack m_stack;
    std::unique_ptr<StandinProcess> m_standin;

    // Home, the Wi-Fi menu and the service-address screen over it, with
    // `stored` under "apiUrl" (a null text: nothing stored).
    TQVWifiApiUrlView *open(const QString &stored)
    {
        Model::saveLocalItem(Model::LOCAL_STORAGE_API_URL, stored);
        return qobject_cast<TQVWifiApiUrlView *>(m_stack.open({ WIFI_MENU, ADDRESS_VIEW }));
    }

    // Types the stand-in's host and port (nothing stored before) and saves:
    // the address is stored and in force, and the sign-in screen shows alone.
    void saveStandinAddress()
    {
        TQVWifiApiUrlView *view = open(QString());
        QVERIFY(view);
        view->setDomainText(m_standin->baseUrl().mid(QStringLiteral("https://").size()));
        view->doneClicked();
        view->doneClicked(); // a double tap before the sign-in screen shows
        QCOMPARE(storedAddress(), m_standin->baseUrl());
        QCOMPARE(MySolvaneSession::apiURL, m_standin->baseUrl());
        QVERIFY(m_stack.signInScreenAlone());
    }

    bool startStandin()
    {
        if (!m_standin) {
            m_standin = std::make_unique<StandinProcess>();
            if (!m_standin->start())
                return false;
        }
        return m_standin->reset();
    }

private slots:
    void initTestCase()
    {
        ScreenTest::initTestCase();
        LocalStore::instance()->preload({ Model::LOCAL_STORAGE_USERNAME, Model::LOCAL_STORAGE_PASSWORD,
                                          Model::LOCAL_STORAGE_REMEMBER, Model::LOCAL_STORAGE_API_URL });
        Model::launchApiUrl.clear();
    }

    void init()
    {
        ScreenTest::resetModelState();
        MySolvaneSession::apiURL = DEAD_ADDRESS;
    }

    void cleanup()
    {
        m_stack.reset();
        ScreenTest::resetModelState();
    }

    void cleanupTestCase() { Model::saveLocalItem(Model::LOCAL_STORAGE_API_URL, QString()); }

    void showing_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("original");

        QTest::newRow("nothing stored") << QString() << "https:" << "" << "";
        QTest::newRow("https, host and port") << "https://a.example:8443" << "https:" << "a.example:8443"
                                              << "https://a.example:8443";
        QTest::newRow("capitals") << "HTTP://Host.Example" << "http:" << "Host.Example" << "HTTP://Host.Example";
        QTest::newRow("blanks, path, query and fragment")
                << "  https://h.example/api?q=1#top  " << "https:" << "h.example" << "https://h.example/api?q=1#top";
        QTest::newRow("no address") << "the service" << "https:" << "" << "";
        QTest::newRow("another scheme, further in") << "see ftp://files.example" << "https:" << "files.example"
                                                    << "ftp://files.example";
    }

    void showing()
    {
        QFETCH(QString, stored);
        QFETCH(QString, scheme);
        QFETCH(QString, domain);
        QFETCH(QString, original);

        TQVWifiApiUrlView *view = open(stored);
        QVERIFY(view);
        QCOMPARE(view->protocolGroup()->selectedValue().toString(), scheme);
        QCOMPARE(view->domainText(), domain);
        QCOMPARE(view->original(), original);
    }

    void labels()
    {
        TQVWifiApiUrlView *view = open(QString());
        QVERIFY(view);
        QCOMPARE(view->backButtonLabel(), QStringLiteral("BACK"));
        QCOMPARE(view->doneButtonLabel(), QStringLiteral("Save"));
        QCOMPARE(view->titleText(), QStringLiteral("Service Address"));
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Wifi Menu"));
        QCOMPARE(view->protocolGroup()->rowCount(), 2);
    }

    // Done stores the address when it differs (letter case aside) from the
    // one shown at opening, applies it to the session, and always signs out.
    void saving_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QString>("inForce");

        const QString a = QStringLiteral("https://a.example:8443");
        QTest::newRow("nothing stored, nothing typed") << QString() << "" << "" << "" << DEAD_ADDRESS;
        QTest::newRow("stored, field cleared") << a << "" << "" << "" << DEAD_ADDRESS;
        QTest::newRow("stored, unchanged") << a << "" << AS_SHOWN << a << DEAD_ADDRESS;
        QTest::newRow("stored, retyped in capitals") << a << "" << "A.EXAMPLE:8443" << a << DEAD_ADDRESS;
        QTest::newRow("stored, scheme changed") << a << "httpButton" << AS_SHOWN << "http://a.example:8443"
                                                << "http://a.example:8443";
        QTest::newRow("host alone goes encrypted") << QString() << "" << "e.example" << "https://e.example"
                                                   << "https://e.example";
        QTest::newRow("path, query and fragment dropped")
                << QString() << "" << "b.example/api/v1?x=1#top" << "https://b.example" << "https://b.example";
        QTest::newRow("path dropped, as stored") << "https://b.example" << "" << "b.example/api?x=1"
                                                 << "https://b.example" << DEAD_ADDRESS;
        QTest::newRow("blanks ignored") << QString() << "" << "  c.example:99  " << "https://c.example:99"
                                        << "https://c.example:99";
        QTest::newRow("http chosen") << QString() << "httpButton" << "d.example" << "http://d.example"
                                     << "http://d.example";
        QTest::newRow("no match, stored as built") << QString() << "" << ":9" << "https://:9" << "https://:9";
    }

    void saving()
    {
        QFETCH(QString, stored);
        QFETCH(QString, choice);
        QFETCH(QString, typed);
        QFETCH(QString, storedAfter);
        QFETCH(QString, inForce);

        TQVWifiApiUrlView *view = open(stored);
        QVERIFY(view);
        if (!choice.isEmpty())
            view->protocolGroup()->chooseName(choice);
        if (typed != AS_SHOWN)
            view->setDomainText(typed);
        view->doneClicked();

        QCOMPARE(storedAddress(), storedAfter);
        QCOMPARE(MySolvaneSession::apiURL, inForce);
        QVERIFY(m_stack.signInScreenAlone());
    }

    // Back and the device back key pop this screen alone, store nothing and
    // leave the user signed in.
    void leaving_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("back button") << false;
        QTest::newRow("device back key") << true;
    }

    void leaving()
    {
        QFETCH(bool, backKey);
        MySolvaneSession::instance()->setOauthTokenSecret(QStringLiteral("secret"));
        Model::demoMode = false;
        TQVWifiApiUrlView *view = open(QStringLiteral("https://a.example"));
        QVERIFY(view);
        view->setDomainText(QStringLiteral("b.example"));
        if (backKey)
            QVERIFY(m_stack.navigator()->backKey());
        else
            view->backClicked();
        m_stack.navigator()->flush();

        QCOMPARE(m_stack.navigator()->topKind(), WIFI_MENU);
        QCOMPARE(m_stack.navigator()->depth(), 2);
        QCOMPARE(storedAddress(), QStringLiteral("https://a.example"));
        QCOMPARE(MySolvaneSession::apiURL, DEAD_ADDRESS);
        QVERIFY(MySolvaneSession::instance()->isSignedIn());
    }

    // Signed in: the refresh and the session's deletion go to the address
    // just applied, and nothing else is sent; the stored user stays.
    void changeSignedIn()
    {
        QVERIFY2(startStandin(), qPrintable(m_standin->errorString()));
        QVERIFY(ScreenTest::signIn(m_standin->baseUrl(), USER, PASSWORD));
        QVERIFY(m_standin->clearRequests());
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, USER);
        Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("true"));
        MySolvaneSession::apiURL = DEAD_ADDRESS;

        saveStandinAddress();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!MySolvaneSession::instance()->isSignedIn());
        auto *login = qobject_cast<LoginViewScrolling *>(m_stack.navigator()->activeView());
        QCOMPARE(login->username(), USER);
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_REMEMBER), QStringLiteral("true"));

        QVERIFY(QTest::qWaitFor([this] { return m_standin->requests().size() >= 2; }, 5000));
        QTest::qWait(200); // anything sent after the sign-out would have arrived by now
        QStringList methods;
        for (const StandinRequest &request : m_standin->requests())
            methods << request.method;
        methods.sort();
        QCOMPARE(methods, QStringList({ "DELETE", "GET" }));
    }

    // In demo mode a changed address is stored and applied, and nothing is sent.
    void changeInDemo()
    {
        QVERIFY2(startStandin(), qPrintable(m_standin->errorString()));
        saveStandinAddress();
        if (QTest::currentTestFailed())
            return;
        QTest::qWait(200);
        QCOMPARE(m_standin->requests().size(), 0);
    }
};

QTEST_MAIN(TestWifiApiUrlView)
#include "tst_wifiapiurlview.moc"
