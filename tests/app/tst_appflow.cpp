#include "apprunner.h"
#include "screenlayout.h"

#include "components/alertpopupcontainer.h"
#include "data/localstore.h"
#include "data/model.h"
#include "managers/mysolvanepopupmanager.h"
#include "../components/manualtimer.h"
#include "standinprocess.h"
#include "views/schedule/tqvschedulestatusview.h"

#include <QElapsedTimer>
#include <QRegularExpression>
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

// The start of a period on a day in a written configuration ("" when absent).
QString startTime(const QString &config, int day, int period)
{
    const QRegularExpression dayPattern(QStringLiteral("<day id=\"%1\">(.*?)</day>").arg(day),
                                        QRegularExpression::DotMatchesEverythingOption);
    const QString dayText = dayPattern.match(config).captured(1);
    const QRegularExpression periodPattern(
            QStringLiteral("<period id=\"%1\">.*?<time>([^<]*)</time>").arg(period),
            QRegularExpression::DotMatchesEverythingOption);
    return periodPattern.match(dayText).captured(1);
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
        // A first start: nothing remembered, no service address of its own.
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
        QVERIFY(ScreenTest::tap(flat));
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

    // From the home screen's heat button: two steps up and DONE send one
    // configuration write, made on the last configuration ETag, holding the
    // new set point.
    void setPointStepsAreWritten()
    {
        QVERIFY(signInToCottage());
        QVERIFY(m_app->tap(QStringLiteral("heatButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVSetpointView")));
        QQuickItem *temp = m_app->item(QStringLiteral("tempEditor"));
        QVERIFY(temp);
        QCOMPARE(temp->property("valueText").toString(), QString::fromUtf8("64°"));
        QQuickItem *up = ScreenTest::findItem(temp, QStringLiteral("upButton"));
        QVERIFY(up);
        for (int step = 0; step < 2; ++step) {
            QTest::mousePress(m_app->window(), Qt::LeftButton, {}, ScreenTest::centreOf(up));
            QTest::mouseRelease(m_app->window(), Qt::LeftButton, {}, ScreenTest::centreOf(up));
        }
        QCOMPARE(temp->property("valueText").toString(), QString::fromUtf8("66°"));
        QVERIFY(m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).isEmpty());

        QVERIFY(m_app->tap(QStringLiteral("doneButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVHomeView"), 15000));
        QTRY_COMPARE_WITH_TIMEOUT(m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).size(), 1, 10000);
        const StandinRequest write = m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).first();
        QCOMPARE(write.header("If-Match"), QByteArray("\"7\""));
        QVERIFY(write.authorized);
        const QString config = write.form.value(QStringLiteral("data"));
        QVERIFY2(config.contains("<name>Loft</name><hold>on</hold>") && config.contains("<htsp>66</htsp>"),
                 qPrintable(config));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->text(QStringLiteral("heatLabel")), QString::fromUtf8("66°"), 10000);
        m_app->settle();
        QCOMPARE(m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).size(), 1);
        QVERIFY(!MySolvanePopupManager::shownPopup());
    }

    // A mode chosen and then CANCEL: nothing is written, the home screen
    // shows the mode of before.
    void cancelledModeWritesNothing()
    {
        QVERIFY(signInToCottage());
        QVERIFY(m_app->tap(QStringLiteral("modeButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVModeView")));
        QVERIFY(m_app->tap(QStringLiteral("coolButton")));
        QTRY_VERIFY(m_app->item(QStringLiteral("coolButton"))->property("checked").toBool());
        QVERIFY(m_app->tap(QStringLiteral("backButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVHomeView")));
        m_app->settle();
        QTest::qWait(200);
        QVERIFY(m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).isEmpty());
        QCOMPARE(m_app->text(QStringLiteral("modeLabel")), upper("heat"));
    }

    // Sign-out from the setup menu: the session's DELETE is the last request,
    // and the sign-in screen comes back with empty fields and no message.
    void signOutFromTheMenu()
    {
        // Remembered, so that only the sign-out's forgetting empties the fields.
        QVERIFY(m_app->tap(QStringLiteral("rememberCheckBox")));
        QVERIFY(signInToCottage());
        QVERIFY(m_app->tap(QStringLiteral("setupButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVMenuView")));
        QVERIFY(m_app->tap(QStringLiteral("logoutButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("LoginViewScrolling")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_standin.requests().isEmpty()
                                 && m_standin.requests().last().method == QLatin1String("DELETE"), 10000);
        const qint64 signOut = m_standin.requests().last().sequence;
        m_app->settle();
        QTest::qWait(300);
        QCOMPARE(m_standin.requests().last().sequence, signOut);
        QCOMPARE(m_app->navigator()->depth(), 1);
        QCOMPARE(m_app->text(QStringLiteral("usernameInput")), QString());
        QCOMPARE(m_app->text(QStringLiteral("passwordInput")), QString());
        QVERIFY(!MySolvanePopupManager::shownPopup());
        QCOMPARE(LocalStore::instance()->item(Model::LOCAL_STORAGE_PASSWORD), QString());
    }

    void serviceAddressMovesTheNextSignIn_data()
    {
        QTest::addColumn<int>("refreshDelayMs");
        QTest::newRow("refresh answered") << 0;
        QTest::newRow("refresh held back") << 1500;
    }

    // Started without --apiURL, on the first stand-in's stored address: the
    // service-address screen, reached by the hidden press, moves the next
    // sign-in to a second stand-in, even while that one holds back its
    // answer to the refresh that saving sends.
    void serviceAddressMovesTheNextSignIn()
    {
        QFETCH(int, refreshDelayMs);
        StandinProcess second { QStringLiteral(MYTARSEL_APP_FIXTURES) };
        QVERIFY2(second.start(), qPrintable(second.errorString()));
        // The refresh that saving sends (with the first's token, which the
        // second refuses).
        const QString refreshPath = QStringLiteral("/users/") + USER;
        if (refreshDelayMs)
            QVERIFY(second.delayNext(QStringLiteral("GET"), refreshPath, 1, refreshDelayMs));
        m_app.reset();
        LocalStore::instance()->saveItem(Model::LOCAL_STORAGE_API_URL, m_standin.baseUrl());
        ManualClock clock;
        views::ScreenServices services;
        services.timerFactory = clock.factory();
        m_app = std::make_unique<AppRunner>(QString(), QSize(360, 640), services);
        QVERIFY(m_app->isStarted());
        QVERIFY(m_app->waitForScreen(QStringLiteral("LoginViewScrolling")));
        QVERIFY(signInToCottage());

        QVERIFY(m_app->openServiceAddress(clock));
        const QString firstHost = QUrl(m_standin.baseUrl()).authority();
        QCOMPARE(m_app->text(QStringLiteral("domainInput")), firstHost);
        QVERIFY(m_app->item(QStringLiteral("httpsButton"))->property("checked").toBool());

        // The second's host and port in place of the first's.
        QVERIFY(m_app->tap(QStringLiteral("domainInput")));
        QTRY_VERIFY(m_app->item(QStringLiteral("domainInput"))->hasActiveFocus());
        QTest::keyClick(m_app->window(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : QUrl(second.baseUrl()).authority())
            QTest::keyClick(m_app->window(), c.toLatin1());
        QCOMPARE(m_app->text(QStringLiteral("domainInput")), QUrl(second.baseUrl()).authority());
        const qint64 firstSeen = m_standin.requests().isEmpty() ? 0 : m_standin.requests().last().sequence;
        QVERIFY(m_app->tap(QStringLiteral("doneButton")));
        QElapsedTimer sinceSave;
        sinceSave.start();
        QVERIFY(m_app->waitForScreen(QStringLiteral("LoginViewScrolling"), 15000));
        QCOMPARE(LocalStore::instance()->item(Model::LOCAL_STORAGE_API_URL), second.baseUrl());

        // The stored user stays; the next sign-in goes to the second.
        QVERIFY(m_app->type(QStringLiteral("passwordInput"), PASSWORD));
        if (m_app->text(QStringLiteral("usernameInput")).isEmpty())
            QVERIFY(m_app->type(QStringLiteral("usernameInput"), USER));
        QVERIFY(m_app->tap(QStringLiteral("loginButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVHomeView"), 15000));
        QTRY_VERIFY_WITH_TIMEOUT(!second.requests(QStringLiteral("GET"), CONFIG_PATH).isEmpty(), 10000);
        for (const StandinRequest &request : m_standin.requests())
            QVERIFY2(request.sequence <= firstSeen, qPrintable(request.method + ' ' + request.path));
        const QList<StandinRequest> refreshes = second.requests(QStringLiteral("GET"), refreshPath);
        QCOMPARE(refreshes.size(), 1);
        QCOMPARE(refreshes.first().delayMs, refreshDelayMs);

        // The refusal of the old session's refresh, however late, leaves the
        // new session working: a hold is written, signed, at the second.
        QTRY_VERIFY_WITH_TIMEOUT(sinceSave.elapsed() > refreshDelayMs + 200, refreshDelayMs + 5000);
        m_app->settle();
        QTRY_VERIFY(m_app->item(QStringLiteral("holdButton")) && m_app->item(QStringLiteral("holdButton"))->isEnabled());
        QVERIFY(m_app->tap(QStringLiteral("holdButton")));
        QTRY_COMPARE_WITH_TIMEOUT(second.requests(QStringLiteral("POST"), CONFIG_PATH).size(), 1, 10000);
        QVERIFY(second.requests(QStringLiteral("POST"), CONFIG_PATH).first().authorized);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->text(QStringLiteral("holdButton")), "RESUME", 10000);
        QVERIFY(!MySolvanePopupManager::shownPopup());
    }

    // A weekday Wake start stepped on the schedule editor reaches the service
    // for Monday to Friday only, and the status screen shows it on return.
    void weekdayWakeStartIsWritten()
    {
        // The write must carry the ETag of the configuration as last read, not the fixture's.
        const QString etag = m_standin.setEtag(CONFIG_PATH);
        QVERIFY(!etag.isNull());
        QVERIFY(m_app->type(QStringLiteral("usernameInput"), USER));
        QVERIFY(m_app->type(QStringLiteral("passwordInput"), PASSWORD));
        QVERIFY(m_app->tap(QStringLiteral("loginButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVHomeView"), 15000));
        QTRY_VERIFY_WITH_TIMEOUT(!m_standin.requests(QStringLiteral("GET"), CONFIG_PATH).isEmpty(), 10000);
        QTRY_VERIFY(m_app->item(QStringLiteral("setupButton"))
                    && m_app->item(QStringLiteral("setupButton"))->isEnabled());

        QVERIFY(m_app->tap(QStringLiteral("setupButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVMenuView")));
        QVERIFY(m_app->tap(QStringLiteral("schedulesButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVScheduleView")));
        QVERIFY(m_app->tap(QStringLiteral("weekdaysButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVScheduleStatusView")));
        QCOMPARE(m_app->text(QStringLiteral("dayLabel")), "WEEKDAY");
        QVERIFY(m_app->tap(QStringLiteral("doneButton"))); // EDIT
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVScheduleEditView")));
        QCOMPARE(m_app->text(QStringLiteral("editLabel")), "WEEKDAY");

        QVERIFY(m_app->tap(QStringLiteral("editorButton1"))); // the start time
        QTRY_VERIFY(m_app->isVisible(QStringLiteral("editor1Panel")));
        m_app->settle();
        QQuickItem *up = m_app->item(QStringLiteral("editor1Panel"))->findChild<QQuickItem *>(QStringLiteral("upButton"));
        QVERIFY(up);
        QTest::mouseClick(m_app->window(), Qt::LeftButton, {},
                          up->mapToScene(QPointF(up->width() / 2, up->height() / 2)).toPoint());
        QTRY_COMPARE(m_app->item(QStringLiteral("editor1Panel"))->property("valueText").toString(), "6:45AM");
        QVERIFY(m_standin.clearRequests());
        QVERIFY(m_app->tap(QStringLiteral("doneButton"))); // SAVE

        QTRY_COMPARE_WITH_TIMEOUT(m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).size(), 1, 10000);
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVScheduleStatusView")));
        const StandinRequest write = m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).first();
        QCOMPARE(write.header("If-Match"), etag.toUtf8());
        QVERIFY(write.authorized);
        const QString config = write.form.value(QStringLiteral("data"));
        for (int day = 1; day <= 7; ++day) {
            const bool weekday = day >= 2 && day <= 6;
            QVERIFY2(startTime(config, day, 1) == (weekday ? "06:45" : "06:30"),
                     qPrintable(QString("day %1: %2").arg(day).arg(startTime(config, day, 1))));
            QCOMPARE(startTime(config, day, 2), "09:00");
        }

        // Back on the same zone and day group, with the new start drawn in the Wake row.
        auto *status = qobject_cast<views::TQVScheduleStatusView *>(m_app->navigator()->activeView());
        QVERIFY(status);
        QCOMPARE(status->mode(), "weekdays");
        QCOMPARE(status->dayIndex(), 7);
        QCOMPARE(m_app->text(QStringLiteral("dayLabel")), "WEEKDAY");
        QQuickItem *wake = m_app->item(QStringLiteral("periodRow1"));
        QVERIFY(wake);
        QQuickItem *start = ScreenTest::findItem(wake, QStringLiteral("startDisplay"));
        QVERIFY(start);
        QCOMPARE(start->property("text").toString(), "6:45AM");
        QCOMPARE(m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).size(), 1);
        QVERIFY(!MySolvanePopupManager::shownPopup());
    }

private:
    // Signs in to the cottage account and waits until the home screen can
    // write (the configuration's ETag read).
    bool signInToCottage()
    {
        if (!m_app->type(QStringLiteral("usernameInput"), USER)
            || !m_app->type(QStringLiteral("passwordInput"), PASSWORD)
            || !m_app->tap(QStringLiteral("loginButton")) || !m_app->waitForScreen(QStringLiteral("TQVHomeView"), 15000))
            return false;
        return QTest::qWaitFor([this] {
            QQuickItem *hold = m_app->item(QStringLiteral("holdButton"));
            return !m_standin.requests(QStringLiteral("GET"), CONFIG_PATH).isEmpty() && hold && hold->isEnabled();
        }, 10000);
    }

    StandinProcess m_standin { QStringLiteral(MYTARSEL_APP_FIXTURES) };
    std::unique_ptr<AppRunner> m_app;
};

QTEST_MAIN(TestAppFlow)
#include "tst_appflow.moc"
