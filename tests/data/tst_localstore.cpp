#include "data/localstore.h"
#include "mytarsel.h"
#include "views/base/screennavigator.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// Runs three times under ctest: inside a private D-Bus session with an
// unlocked keyring (MYTARSEL_EXPECT_KEYCHAIN=1); with a session bus address
// where nothing answers, where the keychain fails and the plain store takes
// the items; and without any D-Bus session, where the keychain is not even
// loaded (MYTARSEL_EXPECT_NO_KEYCHAIN_LOADED=1).
class TestLocalStore : public QObject
{
    Q_OBJECT

    const QStringList m_keys = { "username", "password", "remember", "apiUrl" };
    bool m_expectKeychain = false;

    static QString plainFile()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                + QStringLiteral("/mySolvane.ini");
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_expectKeychain = qEnvironmentVariableIntValue("MYTARSEL_EXPECT_KEYCHAIN") == 1;
        QFile::remove(plainFile());
    }

    void itemsSurviveARestart()
    {
        {
            LocalStore store;
            store.preload(m_keys);
            QCOMPARE(store.hasEncryptedStore(), m_expectKeychain);
            store.saveItem("username", "homeowner@example.com");
            store.saveItem("password", "p<&>w");
            store.saveItem("remember", "true");
            store.saveItem("apiUrl", "");
            // Reads are answered at once, before the keychain has written.
            QCOMPARE(store.item("username"), "homeowner@example.com");
            store.waitForWrites();
            QVERIFY(!store.hasPendingWrites());
        }
        LocalStore restarted;
        restarted.preload(m_keys);
        QCOMPARE(restarted.item("username"), "homeowner@example.com");
        QCOMPARE(restarted.item("remember"), "true");
        QCOMPARE(restarted.item("apiUrl"), "");
        QVERIFY(!restarted.item("apiUrl").isNull());
        if (m_expectKeychain)
            QCOMPARE(restarted.item("password"), "p<&>w");
        else
            QVERIFY(restarted.item("password").isNull());
    }

    // The items are read in the background: whoever waits for them finds
    // them in, and a write made meanwhile is newer than the read's answer.
    void loadingInTheBackground()
    {
        {
            LocalStore store;
            store.preload(m_keys);
            store.saveItem("username", "old@example.com");
            store.saveItem("remember", "true");
            store.waitForWrites();
        }
        LocalStore store;
        store.expectLoad();
        QString seen;
        bool waited = false;
        store.whenReady(&store, [&] {
            waited = true;
            seen = store.item("remember");
        });
        QVERIFY(!waited);
        store.load(m_keys);
        store.saveItem("username", "new@example.com");
        if (!store.isReady())
            QVERIFY(QSignalSpy(&store, &LocalStore::ready).wait(5000));
        QVERIFY(waited);
        QCOMPARE(seen, "true");
        QCOMPARE(store.item("username"), "new@example.com");
        store.waitForWrites();
        LocalStore restarted;
        restarted.preload(m_keys);
        QCOMPARE(restarted.item("username"), "new@example.com");
    }

    // Without a session bus no keychain can answer: its libraries are not
    // even loaded.
    void noKeychainLibrariesWithoutABus()
    {
        if (qEnvironmentVariableIntValue("MYTARSEL_EXPECT_NO_KEYCHAIN_LOADED") != 1)
            QSKIP("a session bus may be there");
        LocalStore store;
        store.preload(m_keys);
        store.saveItem("username", "someone");
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            QSKIP("no /proc/self/maps");
        const QByteArray mapped = maps.readAll();
        QVERIFY(!mapped.contains("keychain"));
        QVERIFY(!mapped.contains("libsecret"));
    }

    void thePasswordNeverReachesThePlainStore()
    {
        LocalStore store(LocalStore::Backend::PlainOnly);
        store.saveItem("password", "secret");
        store.saveItem("username", "someone");
        QVERIFY(store.item("password").isNull());
        QSettings settings(plainFile(), QSettings::IniFormat);
        QVERIFY(!settings.contains("password"));
        QCOMPARE(settings.value("username").toString(), "someone");
    }

    void writesKeepTheirOrder()
    {
        LocalStore store;
        store.preload(m_keys);
        for (int i = 0; i < 5; ++i)
            store.saveItem("remember", QString::number(i));
        store.waitForWrites();
        LocalStore restarted;
        restarted.preload(m_keys);
        QCOMPARE(restarted.item("remember"), "4");
    }

    void absentItemsReadAsNone()
    {
        LocalStore store;
        store.preload({ "neverWritten" });
        QVERIFY(store.item("neverWritten").isNull());
        QVERIFY(LocalStore::plainItem("myTarsel", "neverWritten").isNull());
    }

    // Unticking "Remember me" and quitting at once: the application waits
    // for the keychain before it ends, so the old password is gone.
    void forgettingAndQuittingAtOnce()
    {
        {
            LocalStore store;
            store.preload(m_keys);
            store.saveItem("username", "homeowner@example.com");
            store.saveItem("password", "old password");
            store.saveItem("remember", "true");
            store.waitForWrites();
        }
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--forget-and-quit") });
        QVERIFY(child.waitForFinished(20000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardError().constData());

        LocalStore restarted;
        restarted.preload(m_keys);
        QCOMPARE(restarted.item("remember"), "false");
        QCOMPARE(restarted.item("username"), "");
        if (m_expectKeychain)
            QCOMPARE(restarted.item("password"), "");
    }

    void namedPlainStoresAreApart()
    {
        LocalStore::setPlainItem("myTarsel", "clientId", "abc");
        QCOMPARE(LocalStore::plainItem("myTarsel", "clientId"), "abc");
        QVERIFY(LocalStore::plainItem("mySolvane", "clientId").isNull());
    }
};

// With --forget-and-quit: the application object is made, the sign-in
// screen's forgetting of the stored user is saved, and the application quits
// at once.
static int forgetAndQuit(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    MyTarsel application(nullptr);
    LocalStore *store = LocalStore::instance();
    store->preload({ "username", "password", "remember" });
    store->saveItem("username", "");
    store->saveItem("password", "");
    store->saveItem("remember", "false");
    QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--forget-and-quit") == 0)
        return forgetAndQuit(argc, argv);
    QCoreApplication app(argc, argv);
    TestLocalStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_localstore.moc"
