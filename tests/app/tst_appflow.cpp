#include "apprunner.h"

#include "components/alertpopupcontainer.h"
#include "data/localstore.h"
#include "data/model.h"
#include "managers/mysolvanepopupmanager.h"
#include "net/mysolvanesession.h"
#include "standinprocess.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

// The account of the fixture tests/app/service: one location "Lakeside
// Cottage" with one system "Upstairs", programmed, in mode "heat", fan
// "auto", its one zone "Loft" on the schedule (hold off); the status is of
// day 4, period 2 ("day": heat 64, cool 80), 38 outside, 67 inside, 41 %.
const QString USER = QStringLiteral("cottage@example.com");
const QString PASSWORD = QStringLiteral("Lakeside-2024!");
const QString CONFIG_PATH = QStringLiteral("/systems/CTG1/config");

QString upper(const char *key)
{
    return Model::text(QString::fromLatin1(key)).toUpper();
}

} // namespace

// The real application, QML included, on the offscreen platform against the
// stand-in service: what a user does and sees, from sign-in to the home screen.
class TestAppFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        LocalStore::instance()->preload({});
        QVERIFY2(m_standin.start(), qPrintable(m_standin.errorString()));
    }

    void init()
    {
        QVERIFY(m_standin.reset());
        AppRunner::forgetSignIn();
        m_app = std::make_unique<AppRunner>(m_standin.baseUrl());
        QVERIFY(m_app->isStarted());
        QVERIFY(m_app->waitForScreen(QStringLiteral("LoginViewScrolling")));
    }

    void cleanup()
    {
        m_app.reset();
        AppRunner::resetSharedState();
        Model::demoMode = false;
    }

    void signInShowsHomeAndHoldIsWritten()
    {
        QVERIFY(m_app->type(QStringLiteral("usernameInput"), USER));
        QVERIFY(m_app->type(QStringLiteral("passwordInput"), PASSWORD));
        QVERIFY(m_app->tap(QStringLiteral("loginButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVHomeView"), 15000));

        QCOMPARE(m_app->text(QStringLiteral("locationLabel")), "Lakeside Cottage");
        QCOMPARE(m_app->text(QStringLiteral("systemLabel")), "Upstairs");
        QVERIFY(!m_app->isVisible(QStringLiteral("zoneButton"))); // zoning off
        QCOMPARE(m_app->text(QStringLiteral("oatLabel")), QString::fromUtf8("38°"));
        QCOMPARE(m_app->text(QStringLiteral("iatLabel")), "67");
        QCOMPARE(m_app->text(QStringLiteral("modeLabel")), upper("heat"));
        QVERIFY(m_app->text(QStringLiteral("fanLabel")).endsWith(upper("auto")));
        QCOMPARE(m_app->text(QStringLiteral("activityLabel")), upper("day"));
        QCOMPARE(m_app->text(QStringLiteral("heatLabel")), QString::fromUtf8("64°"));
        QVERIFY(!m_app->isVisible(QStringLiteral("coolLabel"))); // mode "heat"
        QCOMPARE(m_app->text(QStringLiteral("humidityLabel")), "41% Humidity");
        QVERIFY(m_app->isVisible(QStringLiteral("heatIconImage")));
        QVERIFY(!m_app->isVisible(QStringLiteral("coolIconImage")));
        QCOMPARE(m_app->text(QStringLiteral("holdButton")), "HOLD");

        // The write needs the configuration's ETag, which the load reads last.
        QTRY_VERIFY_WITH_TIMEOUT(!m_standin.requests(QStringLiteral("GET"), CONFIG_PATH).isEmpty(), 10000);
        QTRY_VERIFY(m_app->item(QStringLiteral("holdButton"))
                    && m_app->item(QStringLiteral("holdButton"))->isEnabled());
        QVERIFY(m_app->tap(QStringLiteral("holdButton")));
        QTRY_COMPARE_WITH_TIMEOUT(m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).size(), 1, 10000);
        const StandinRequest write = m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).first();
        QCOMPARE(write.header("If-Match"), QByteArray("\"7\""));
        QVERIFY(write.authorized);
        const QString config = write.form.value(QStringLiteral("data"));
        QVERIFY2(config.contains("<name>Loft</name><hold>on</hold><otmr/><htsp>64</htsp><clsp>80</clsp>"),
                 qPrintable(config)); // the period's set points became the hold's

        QTRY_COMPARE_WITH_TIMEOUT(m_app->text(QStringLiteral("holdButton")), "RESUME", 10000);
        QCOMPARE(m_app->text(QStringLiteral("activityLabel")), upper("hold"));
        QVERIFY(!MySolvanePopupManager::shownPopup());
    }

    void wrongPasswordShowsOneMessage()
    {
        QVERIFY(m_app->type(QStringLiteral("usernameInput"), USER));
        QVERIFY(m_app->type(QStringLiteral("passwordInput"), QStringLiteral("not-the-password")));
        QVERIFY(m_app->tap(QStringLiteral("loginButton")));
        QTRY_VERIFY_WITH_TIMEOUT(MySolvanePopupManager::shownPopup(), 10000);
        m_app->settle();
        AlertPopupContainer *popup = MySolvanePopupManager::shownPopup();
        QCOMPARE(popup->titleLabelText(), Model::text(QStringLiteral("error2")));
        QCOMPARE(popup->closeButtonLabel(), Model::text(QStringLiteral("ok")));
        QVERIFY(popup->isModal());
        // The message is on the screen, and only once.
        QCOMPARE(m_app->text(QStringLiteral("titleLabel")), Model::text(QStringLiteral("error2")));
        QCOMPARE(m_app->navigator()->topKind(), "LoginViewScrolling");
        QCOMPARE(m_standin.requests().size(), 1); // the sign-in alone
        QTest::qWait(200);
        QCOMPARE(MySolvanePopupManager::shownPopup(), popup);

        // Its button closes it, and the form can be used again.
        QVERIFY(m_app->tap(QStringLiteral("closeButton")));
        QTRY_VERIFY(!MySolvanePopupManager::shownPopup());
        QVERIFY(m_app->item(QStringLiteral("loginButton"))->isEnabled());
    }

    void demoSendsNothing()
    {
        QVERIFY(m_app->tap(QStringLiteral("demoButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVHomeView")));
        QVERIFY(Model::demoMode);
        QVERIFY(!m_app->text(QStringLiteral("locationLabel")).isEmpty());
        QVERIFY(!m_app->text(QStringLiteral("iatLabel")).isEmpty());
        QVERIFY(m_app->tap(QStringLiteral("holdButton")));
        m_app->settle();
        QVERIFY(m_standin.requests().isEmpty());
    }

    // The chalet account's second location, "City Flat", has a system the
    // service does not serve: after the failed load the home screen shows
    // the flat with no readings and nothing that needs its records to act.
    void failedLocationChangeShowsTheNewLocation()
    {
        QVERIFY(m_app->type(QStringLiteral("usernameInput"), QStringLiteral("chalet@example.com")));
        QVERIFY(m_app->type(QStringLiteral("passwordInput"), QStringLiteral("Chalet-2024!")));
        QVERIFY(m_app->tap(QStringLiteral("loginButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVHomeView"), 15000));
        QCOMPARE(m_app->text(QStringLiteral("locationLabel")), "Alpine Chalet");
        QVERIFY(m_app->isVisible(QStringLiteral("zoneButton")));

        QVERIFY(m_app->tap(QStringLiteral("headerGroup")));
        QTRY_VERIFY(m_app->isVisible(QStringLiteral("currentLocationButton")));
        QVERIFY(m_app->tap(QStringLiteral("currentLocationButton")));
        QTRY_VERIFY(m_app->isVisible(QStringLiteral("dataGroup")));
        m_app->settle();
        QQuickItem *flat = m_app->item(QStringLiteral("dataGroup"))->childItems().at(1);
        QTest::mouseClick(m_app->window(), Qt::LeftButton, {},
                          flat->mapToScene(QPointF(flat->width() / 2, flat->height() / 2)).toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(MySolvanePopupManager::shownPopup(), 10000);
        QCOMPARE(MySolvanePopupManager::shownPopup()->titleLabelText(), Model::text(QStringLiteral("error2")));
        m_app->settle();

        QCOMPARE(m_app->text(QStringLiteral("locationLabel")), "City Flat");
        QCOMPARE(m_app->text(QStringLiteral("systemLabel")), "Flat");
        QCOMPARE(m_app->text(QStringLiteral("oatLabel")), "--");
        QCOMPARE(m_app->text(QStringLiteral("modeLabel")), "--");
        QCOMPARE(m_app->text(QStringLiteral("heatLabel")), "--");
        QVERIFY(!m_app->isVisible(QStringLiteral("zoneButton")));
        QVERIFY(m_app->tap(QStringLiteral("closeButton")));
        QTRY_VERIFY(!MySolvanePopupManager::shownPopup());
        for (const char *control : { "holdButton", "heatButton", "coolButton", "modeButton", "fanButton" })
            QVERIFY2(!m_app->item(QString::fromLatin1(control))->isEnabled(), control);
        QVERIFY(m_app->item(QStringLiteral("setupButton"))->isEnabled());
    }

private:
    StandinProcess m_standin { QStringLiteral(MYTARSEL_APP_FIXTURES) };
    std::unique_ptr<AppRunner> m_app;
};

QTEST_MAIN(TestAppFlow)
#include "tst_appflow.moc"
