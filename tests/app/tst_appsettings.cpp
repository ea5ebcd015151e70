#include "apprunner.h"

#include "data/localstore.h"
#include "data/model.h"
#include "managers/mysolvanepopupmanager.h"
#include "standinprocess.h"

#include <QStandardPaths>
#include <QTest>

namespace {

// The account "lodge" of the fixture tests/app/service: one location "Pine
// Lodge" with one zoned system "Lodge" (zones "Living Room", "Bedrooms" and
// "Loft"), brightness 75, dealer "Pinecrest Comfort Services"; its
// configuration's ETag is "5".
const QString USER = QStringLiteral("lodge@example.com");
const QString PASSWORD = QStringLiteral("Lodge-2024!");
const QString CONFIG_PATH = QStringLiteral("/systems/LDG1/config");
// The quotation marks belong to the ETag, and the If-Match header is compared with them included.
const QByteArray CONFIG_ETAG = QByteArrayLiteral("\"5\"");
const QString MENU = QStringLiteral("TQVMenuView");

} // namespace

// The real application against the stand-in service: the zone and settings
// screens reached through the setup menu, and what they write.
class TestAppSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Comes first, so that paths looked up from here on are Qt's test locations and not the
        // user's own.
        QStandardPaths::setTestModeEnabled(true);
        LocalStore::instance()->preload({});
        QVERIFY2(m_standin.start(), qPrintable(m_standin.errorString()));
    }

    void init()
    {
        // The tests compare absolute request counts and expect the fixture's ETag again, so what
        // the test before wrote must be gone before the application starts.
        QVERIFY(m_standin.reset());
        AppRunner::forgetSignIn();
        m_app = std::make_unique<AppRunner>(m_standin.baseUrl());
        QVERIFY(m_app->isStarted());
        QVERIFY(m_app->waitForScreen(QStringLiteral("LoginViewScrolling")));
    }

    void cleanup()
    {
        // The application is destroyed first, so that the shared state is reset with no AppRunner
        // left.
        m_app.reset();
        AppRunner::resetSharedState();
    }

    void renameZoneThroughTheMenu()
    {
        QVERIFY(signInAndOpenSetup());
        QVERIFY(m_app->tap(QStringLiteral("zoneButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVZoneMenuView")));
        QVERIFY(m_app->tap(QStringLiteral("zoneButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVZoneNamesView")));
        QCOMPARE(m_app->text(QStringLiteral("zone2Label")), "Bedrooms");
        QVERIFY(m_app->tap(QStringLiteral("zone2Label")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVZoneNameEditView")));

        // Types nothing, because the old name has to stay; End then puts the cursor behind
        // "Bedrooms" for the keys that follow.
        QVERIFY(m_app->type(QStringLiteral("nameTextInput"), QString()));
        QTest::keyClick(m_app->window(), Qt::Key_End);
        // Going over a QByteArray sends three keys; a plain string literal would add its
        // terminating zero as a fourth.
        for (const char c : QByteArray(" 2~")) // the tilde is refused
            QTest::keyClick(m_app->window(), c);
        QCOMPARE(m_app->text(QStringLiteral("nameTextInput")), "Bedrooms 2");
        QVERIFY(m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).isEmpty()); // nothing before DONE

        QVERIFY(m_app->tap(QStringLiteral("doneButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVZoneNamesView")));
        QTRY_COMPARE_WITH_TIMEOUT(m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).size(), 1, 10000);
        const StandinRequest write = m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).first();
        QVERIFY(write.authorized);
        QCOMPARE(write.header("If-Match"), CONFIG_ETAG);
        const QString config = write.form.value(QStringLiteral("data"));
        QVERIFY2(config.contains("<name>Bedrooms 2</name>"), qPrintable(config));
        // The POST carries the configuration with all zones, so the names that were not edited
        // must still be in it.
        QVERIFY2(config.contains("<name>Living Room</name>") && config.contains("<name>Loft</name>"),
                 qPrintable(config));
        QTRY_COMPARE(m_app->text(QStringLiteral("zone2Label")), "Bedrooms 2");
        // The wait above ends as soon as one POST is there. Settling first gives a second,
        // unwanted one time to show up in the count.
        m_app->settle();
        QCOMPARE(m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).size(), 1);
        QVERIFY(!MySolvanePopupManager::shownPopup());
    }

    void brightnessIsWrittenOnceOnBack()
    {
        QVERIFY(signInAndOpenSetup());
        QVERIFY(m_app->tap(QStringLiteral("zoneButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVZoneMenuView")));
        QVERIFY(m_app->tap(QStringLiteral("brightnessButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVBrightnessView")));
        QCOMPARE(m_app->item(QStringLiteral("brightnessGroup"))->property("valueText").toString(), "75%");

        QVERIFY(m_app->tap(QStringLiteral("upButton")));
        // One tap is one step, from 75 to 76, and it changes only the screen: the write waits for
        // the back button.
        QCOMPARE(m_app->item(QStringLiteral("brightnessGroup"))->property("valueText").toString(), "76%");
        QVERIFY(m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).isEmpty());

        QVERIFY(m_app->tap(QStringLiteral("backButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVZoneMenuView")));
        QTRY_COMPARE_WITH_TIMEOUT(m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).size(), 1, 10000);
        const StandinRequest write = m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).first();
        QCOMPARE(write.header("If-Match"), CONFIG_ETAG);
        const QString config = write.form.value(QStringLiteral("data"));
        QVERIFY2(config.contains("<blight>76</blight>"), qPrintable(config));
        m_app->settle();
        QCOMPARE(m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).size(), 1);
    }

    void dealerScreenShowsTheFixture()
    {
        QVERIFY(signInAndOpenSetup());
        QVERIFY(m_app->tap(QStringLiteral("serviceButton")));
        QVERIFY(m_app->waitForScreen(QStringLiteral("TQVServiceView")));
        // Comparing the split lines checks their number and order too, so a missing or an
        // additional blank line fails.
        QCOMPARE(m_app->text(QStringLiteral("serviceLabel")).split(QLatin1Char('\n')),
                 (QStringList{ "For Service, Call:", "Pinecrest Comfort Services", "48 Ridge Road", "Suite 2",
                               "555-0187", "www.pinecrest.example" }));
        QVERIFY(m_app->isVisible(QStringLiteral("brandImage")));
        QVERIFY(m_standin.requests(QStringLiteral("POST"), CONFIG_PATH).isEmpty());
    }

private:
    // Signs in as the lodge, waits for the configuration read that ends the
    // load, and opens the setup menu from the home screen.
    bool signInAndOpenSetup()
    {
        // Stops at the first step that fails and returns false for the caller's QVERIFY. QVERIFY
        // itself cannot be used here, since it returns without a value.
        if (!m_app->type(QStringLiteral("usernameInput"), USER)
            || !m_app->type(QStringLiteral("passwordInput"), PASSWORD)
            || !m_app->tap(QStringLiteral("loginButton"))
            || !m_app->waitForScreen(QStringLiteral("TQVHomeView"), 15000))
            return false;
        // The home screen alone is not enough: the writes checked later must carry the ETag that
        // this read delivers.
        if (!QTest::qWaitFor([&] { return !m_standin.requests(QStringLiteral("GET"), CONFIG_PATH).isEmpty(); },
                             10000))
            return false;
        return m_app->tap(QStringLiteral("setupButton")) && m_app->waitForScreen(MENU);
    }

    StandinProcess m_standin { QStringLiteral(MYTARSEL_APP_FIXTURES) };
    std::unique_ptr<AppRunner> m_app;
};

QTEST_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
