#include "data/localstore.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

// Runs twice under ctest: inside a private D-Bus session with an unlocked
// keyring (MYTARSEL_EXPECT_KEYCHAIN=1), and without any D-Bus session, where
// no keychain answers and the plain store takes the items.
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

    void namedPlainStoresAreApart()
    {
        LocalStore::setPlainItem("myTarsel", "clientId", "abc");
        QCOMPARE(LocalStore::plainItem("myTarsel", "clientId"), "abc");
        QVERIFY(LocalStore::plainItem("mySolvane", "clientId").isNull());
    }
};

QTEST_GUILESS_MAIN(TestLocalStore)
#include "tst_localstore.moc"
