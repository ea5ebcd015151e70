#include "data/atomlinks.h"
#include "data/localstore.h"
#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "delegates/mysolvanecalldelegate.h"
#include "errors/mysolvaneerrordata.h"
#include "net/mysolvanesession.h"
#include "standinprocess.h"

#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

const QString HOMEOWNER = QStringLiteral("homeowner@example.com");
const QString HOMEOWNER_PASSWORD = QStringLiteral("Tarsel-2024!");
const QString LOCATIONS = QStringLiteral("/users/homeowner@example.com/locations");
const QString SYSTEM = QStringLiteral("/systems/SYS1");
const QString CONFIG = QStringLiteral("/systems/SYS1/config");
const QString IDU_STATUS = QStringLiteral("/systems/SYS1/idu_status");

// What Model::instance() raised.
struct ModelSpies
{
    QSignalSpy complete { Model::instance(), &Model::complete };
    QSignalSpy error { Model::instance(), &Model::error };
    QSignalSpy locationError { Model::instance(), &Model::locationError };

    MySolvaneCallPtr lastErrorCall() const
    {
        return error.isEmpty() ? MySolvaneCallPtr()
                               : error.last().at(0).value<MySolvaneEvent>().call();
    }
};

QStringList paths(const QList<StandinRequest> &requests)
{
    QStringList list;
    for (const StandinRequest &r : requests)
        list.append(r.method + u' ' + r.path);
    return list;
}

} // namespace

// The model's load sequence and write-back over HTTPS against the stand-in.
class TestModelService : public QObject
{
    Q_OBJECT

    StandinProcess m_standin;

    bool signIn(const QString &user = HOMEOWNER, const QString &password = HOMEOWNER_PASSWORD)
    {
        // As after a sign-out: the stand-in's reset forgot the last access token.
        MySolvaneSession::instance()->setOauthTokenSecret(QString());
        QSignalSpy connected(MySolvaneSession::instance(), &MySolvaneSession::connected);
        MySolvaneSession::instance()->initDesktopSession(user, password);
        return connected.wait(5000);
    }

    // Waits until no request of the session is under way any more, so that
    // whatever a sequence still had to send is in the stand-in's log.
    static bool settle()
    {
        return QTest::qWaitFor(
                [] {
                    return MySolvaneSession::instance()
                            ->findChildren<MySolvaneCallDelegate *>()
                            .isEmpty();
                },
                5000);
    }

    // Signs in and runs the load sequence to its "complete", then waits for
    // the configuration read, whose ETag the first write carries.
    bool loadHomeowner(ModelSpies &spies)
    {
        if (!signIn())
            return false;
        Model::initData();
        if (!spies.complete.wait(5000))
            return false;
        return QTest::qWaitFor([] { return bool(Model::lastSyncCall); }, 5000);
    }

    void edit(const QString &zoneName)
    {
        Model::systemData->setZoneName(1, zoneName);
        Model::setSystemHasChanges(true);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // No D-Bus session here: the stored items use the plain store.
        LocalStore::instance()->preload({ Model::LOCAL_STORAGE_API_URL });
        Model::saveLocalItem(Model::LOCAL_STORAGE_API_URL, QString());
        QVERIFY2(m_standin.start(), qPrintable(m_standin.errorString()));
        MySolvaneSession::apiURL = m_standin.baseUrl();
    }

    void init()
    {
        QVERIFY(m_standin.reset());
        Model::launchLocation.clear();
        Model::launchSystem.clear();
        Model::isFirstRun = true;
        Model::lastSyncCall.reset();
        Model::isSyncing = false;
        Model::setSystemHasChanges(false);
        Model::demoMode = false;
    }

    void cleanup() { QVERIFY(settle()); }

    void signInRoad()
    {
        ModelSpies spies;
        QVERIFY(signIn());
        Model::initData();
        QVERIFY(spies.complete.wait(5000));
        QTRY_COMPARE(m_standin.requests("DELETE", IDU_STATUS).size(), 1);
        QVERIFY(settle());

        const QList<StandinRequest> log = m_standin.requests();
        for (const StandinRequest &r : log)
            QVERIFY2(r.authorized, qPrintable(r.method + u' ' + r.path + u' ' + r.authError));
        const QStringList sent = paths(log);
        QCOMPARE(sent.size(), 9);
        QCOMPARE(sent.mid(0, 3),
                 QStringList({ "POST /users/authenticated", "GET " + LOCATIONS, "GET " + SYSTEM }));
        // The five loads after the system run at once: any order of arrival.
        const QStringList concurrent = sent.mid(3, 5);
        QCOMPARE(QSet<QString>(concurrent.begin(), concurrent.end()),
                 QSet<QString>({ "GET /systems/SYS1/status", "GET /systems/SYS1/idu_config",
                                 "GET /systems/SYS1/odu_config", "GET " + CONFIG,
                                 "GET " + IDU_STATUS }));
        QCOMPARE(sent.last(), "DELETE " + IDU_STATUS);

        QCOMPARE(spies.complete.count(), 1);
        QCOMPARE(spies.error.count(), 0);
        QVERIFY(Model::locationsData && Model::systemData && Model::systemStatusData
                && Model::systemIduConfigData && Model::systemOduConfigData
                && Model::systemIduStatusData);
        QCOMPARE(Model::lastSyncCall->etag(), "\"1\"");
        QCOMPARE(Model::locationName(0), "Home");
    }

    void launchParametersChooseTheSystem_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("locationIndex");
        QTest::addColumn<int>("systemIndex");
        QTest::addColumn<QString>("systemPath");
        const QString family = "family@example.com", familyPw = "Family-2024!";
        const QString landlord = "landlord@example.com", landlordPw = "Landlord-2024!";
        QTest::newRow("none") << HOMEOWNER << HOMEOWNER_PASSWORD << "" << "" << 0 << 0 << SYSTEM;
        // The family's first location has no systems and is dropped.
        QTest::newRow("location only") << family << familyPw << "LOC3" << "" << 0 << 0 << "/systems/SYS2";
        QTest::newRow("location and system") << family << familyPw << "LOC3" << "SYS3" << 0 << 1 << "/systems/SYS3";
        QTest::newRow("system without location unused") << family << familyPw << "" << "SYS3" << 0 << 0 << "/systems/SYS2";
        QTest::newRow("unknown location, system") << family << familyPw << "LOC8" << "SYS3" << 0 << 1 << "/systems/SYS3";
        QTest::newRow("third location, second system") << landlord << landlordPw << "5" << "SYS3" << 2 << 1 << "/systems/SYS3";
        // "12" comes before "1" in the document, and "/locations/1" is in both.
        QTest::newRow("1 finds 12 first") << landlord << landlordPw << "1" << "" << 0 << 0 << SYSTEM;
        QTest::newRow("12") << landlord << landlordPw << "12" << "" << 0 << 0 << SYSTEM;
    }

    void launchParametersChooseTheSystem()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, location);
        QFETCH(QString, system);
        QFETCH(int, locationIndex);
        QFETCH(int, systemIndex);
        QFETCH(QString, systemPath);
        Model::launchLocation = location;
        Model::launchSystem = system;
        ModelSpies spies;
        QVERIFY(signIn(user, password));
        Model::initData();
        QVERIFY(spies.complete.wait(5000));
        QCOMPARE(Model::locationIndex(), locationIndex);
        QCOMPARE(Model::systemIndex(), systemIndex);
        QCOMPARE(m_standin.requests("GET", systemPath).size(), 1);

        // The parameters choose once per run: the next sign-in starts at 0.
        QVERIFY(settle());
        Model::initData();
        QVERIFY(spies.complete.wait(5000));
        QCOMPARE(Model::systemIndex(), 0);
        QCOMPARE(Model::locationIndex(), 0);
    }

    void locationFailures()
    {
        // Only a location without systems: nothing to load.
        {
            ModelSpies spies;
            QVERIFY(signIn("empty@example.com", "Empty-2024!"));
            Model::initData();
            QVERIFY(spies.locationError.wait(5000));
            QVERIFY(settle());
            QCOMPARE(spies.complete.count(), 0);
            QCOMPARE(spies.error.count(), 0);
            QCOMPARE(paths(m_standin.requests()).last(), "GET /users/empty@example.com/locations");
        }
        // A failed locations load is passed on and not retried; a
        // synchronisation then has nothing to reload and fails at once.
        {
            ModelSpies spies;
            QVERIFY(signIn());
            QVERIFY(m_standin.failNext("GET", LOCATIONS, 1, 500));
            Model::initData();
            QVERIFY(spies.error.wait(5000));
            QCOMPARE(spies.lastErrorCall()->HTTPStatus(), 500);
            QVERIFY(settle());
            QCOMPARE(m_standin.requests("GET", LOCATIONS).size(), 1);
            QCOMPARE(spies.error.count(), 1);
            Model::syncData();
            QCOMPARE(spies.error.count(), 2);
            QVERIFY(!spies.lastErrorCall());
        }
    }

    void loadRetries_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("failures");
        QTest::addColumn<bool>("reported");
        const QStringList loads = { SYSTEM, "/systems/SYS1/status", "/systems/SYS1/idu_config",
                                    "/systems/SYS1/odu_config" };
        for (const QString &path : loads) {
            QTest::addRow("%s fails 4 times", qPrintable(path)) << path << 4 << true;
            QTest::addRow("%s fails 3 times", qPrintable(path)) << path << 3 << false;
        }
        // The indoor-unit status retries without ever reporting.
        QTest::newRow("idu_status fails 4 times") << IDU_STATUS << 4 << false;
        QTest::newRow("idu_status fails 3 times") << IDU_STATUS << 3 << false;
    }

    void loadRetries()
    {
        QFETCH(QString, path);
        QFETCH(int, failures);
        QFETCH(bool, reported);
        // The last failure answers otherwise, to tell which request the error carries.
        QVERIFY(m_standin.failNext("GET", path, failures - 1, 500));
        QVERIFY(m_standin.failNext("GET", path, 1, 503));
        ModelSpies spies;
        QVERIFY(signIn());
        Model::initData();
        if (reported)
            QVERIFY(spies.error.wait(5000));
        else
            QVERIFY(spies.complete.wait(5000));
        QVERIFY(settle());

        const bool succeeded = failures < 4;
        QCOMPARE(m_standin.requests("GET", path).size(), failures + (succeeded ? 1 : 0));
        QCOMPARE(spies.error.count(), reported ? 1 : 0);
        if (reported) {
            QCOMPARE(spies.lastErrorCall()->HTTPStatus(), 503);
            QVERIFY(spies.lastErrorCall()->url().endsWith(path));
            QCOMPARE(spies.complete.count(), 0);
        }
        if (path == IDU_STATUS)
            QCOMPARE(m_standin.requests("DELETE", IDU_STATUS).size(), succeeded ? 1 : 0);
    }

    void retryCountersReset_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("synchronisation") << "syncData";
        QTest::newRow("change of system") << "changeSystem";
        QTest::newRow("change of location") << "changeLocation";
        QTest::newRow("sign-in") << "initData";
    }

    void retryCountersReset()
    {
        QFETCH(QString, how);
        QVERIFY(m_standin.failNext("GET", SYSTEM, 4, 500));
        ModelSpies spies;
        QVERIFY(signIn());
        Model::initData();
        QVERIFY(spies.error.wait(5000));
        QVERIFY(settle());

        // The counters are spent; after a reset three failures go unreported.
        QVERIFY(m_standin.failNext("GET", SYSTEM, 3, 500));
        if (how == u"syncData")
            Model::syncData(); // no system record: the selected one is reloaded
        else if (how == u"changeSystem")
            Model::changeSystem(0);
        else if (how == u"changeLocation")
            Model::changeLocation(0);
        else
            Model::initData();
        QVERIFY(spies.complete.wait(5000));
        QCOMPARE(spies.error.count(), 1);
        QCOMPARE(m_standin.requests("GET", SYSTEM).size(), 8);
    }

    void selectionFollowsTheDocuments()
    {
        ModelSpies spies;
        QVERIFY(signIn("family@example.com", "Family-2024!"));
        Model::initData();
        QVERIFY(spies.complete.wait(5000));
        QCOMPARE(Model::locationCount(), 1); // the location without systems is gone
        QCOMPARE(Model::systemCount(0), 2);
        QCOMPARE(Model::systemName(0, 1), "Downstairs");

        QSignalSpy changes(Model::staticEventDispatcher(), &Model::propertyChange);
        Model::setSystemIndex(1);
        QCOMPARE(Model::systemIndex(), 1);
        Model::setSystemIndex(2); // past the last system: stored as 0
        QCOMPARE(Model::systemIndex(), 0);
        QCOMPARE(changes.last().at(1).toInt(), 1);
        QCOMPARE(changes.last().at(2).toInt(), 2);

        // A change of system keeps the index within the systems instead.
        Model::setZoneIndex(3);
        QVERIFY(settle());
        Model::changeSystem(5);
        QCOMPARE(Model::systemIndex(), 1);
        QCOMPARE(Model::zoneIndex(), 1);
        QVERIFY(spies.complete.wait(5000));
        QCOMPARE(m_standin.requests("GET", "/systems/SYS3").size(), 1);
        QVERIFY(AtomLinks::firstHref(Model::systemData->root()).endsWith("/systems/SYS3"));
    }

    void missingUnitLinkNeverCompletes()
    {
        ModelSpies spies;
        QVERIFY(signIn("landlord@example.com", "Landlord-2024!"));
        Model::initData();
        QVERIFY(spies.complete.wait(5000));
        QVERIFY(settle());
        // The second location's system has no outdoor-unit configuration link.
        Model::changeLocation(1);
        QCOMPARE(Model::locationIndex(), 1);
        QVERIFY(spies.error.wait(5000));
        QVERIFY(settle());
        QCOMPARE(spies.error.count(), 1);
        QVERIFY(!spies.lastErrorCall());
        QCOMPARE(spies.complete.count(), 1);
        QVERIFY(!Model::systemOduConfigData);
        QCOMPARE(m_standin.requests("GET", "/systems/SYS4").size(), 1);
        QCOMPARE(m_standin.requests("GET", "/systems/SYS4/idu_config").size(), 1);
    }

    void writesCarryTheLastEtag()
    {
        ModelSpies spies;
        QVERIFY(loadHomeowner(spies));
        edit("Den");
        Model::syncData();
        QVERIFY(spies.complete.wait(5000));
        QVERIFY(!spies.complete.last().at(0).value<MySolvaneEvent>().call());
        QVERIFY(!Model::systemHasChanges());
        edit("Study");
        Model::syncData();
        QVERIFY(spies.complete.wait(5000));

        const QList<StandinRequest> posts = m_standin.requests("POST", CONFIG);
        QCOMPARE(posts.size(), 2);
        QCOMPARE(posts.at(0).header("If-Match"), "\"1\""); // the read's
        QCOMPARE(posts.at(1).header("If-Match"), "\"2\""); // the first write's
        QVERIFY(posts.at(0).form.value("data").startsWith("<config xmlns:atom="));
        QVERIFY(posts.at(0).form.value("data").contains("<name>Den</name>"));
        QVERIFY(posts.at(1).form.value("data").contains("<name>Study</name>"));
        QCOMPARE(m_standin.requests("GET", SYSTEM).size(), 1); // a write does not reload

        // Without changes a synchronisation reloads: the service kept the write.
        Model::syncData();
        QVERIFY(spies.complete.wait(5000));
        QCOMPARE(Model::systemData->getZoneName(1), "Study");
        QCOMPARE(spies.error.count(), 0);
    }

    // A copy taken before edits that were then written, or before a reload,
    // is of a document the service no longer holds: it is dropped, so that a
    // later restore cannot write it back over the user's change.
    void writeAndReloadDropTheRestoreCopy()
    {
        ModelSpies spies;
        QVERIFY(loadHomeowner(spies));
        Model::createSystemDataResorePoint();
        edit("Den");
        Model::syncData();
        QVERIFY(spies.complete.wait(5000));
        QVERIFY(!Model::systemDataRestorePoint);
        Model::restoreSystemData(); // nothing to put back
        QCOMPARE(Model::systemData->getZoneName(1), "Den");

        Model::createSystemDataResorePoint();
        Model::syncData(); // no edits: a reload
        QVERIFY(spies.complete.wait(5000));
        QVERIFY(!Model::systemDataRestorePoint);
        QCOMPARE(Model::systemData->getZoneName(1), "Den");
    }

    void writeWithoutEtag_data()
    {
        QTest::addColumn<int>("readStatus");
        QTest::newRow("read answered without ETag") << 200;
        QTest::newRow("read failed") << 500;
    }

    void writeWithoutEtag()
    {
        QFETCH(int, readStatus);
        const QByteArray config = "<config xmlns:atom=\"http://www.w3.org/2005/Atom\"><mode>auto</mode></config>";
        QVERIFY(m_standin.failNext("GET", CONFIG, 1, readStatus, readStatus == 200 ? config : QByteArray()));
        ModelSpies spies;
        QVERIFY(signIn());
        Model::initData();
        QVERIFY(spies.complete.wait(5000));
        QVERIFY(settle());
        QCOMPARE(m_standin.requests("GET", CONFIG).size(), 1); // the read is not retried
        QCOMPARE(bool(Model::lastSyncCall), readStatus == 200);

        edit("Den");
        Model::syncData();
        QVERIFY(spies.complete.wait(5000));
        const QList<StandinRequest> posts = m_standin.requests("POST", CONFIG);
        QCOMPARE(posts.size(), 1);
        QVERIFY(!posts.at(0).hasHeader("If-Match"));
        QCOMPARE(posts.at(0).status, 200);
        QCOMPARE(spies.error.count(), 0);
    }

    // After a change of system, location or user, a write made before the
    // new system's configuration read has answered waits for it: it goes with
    // that system's ETag, or without "If-Match" when the read failed, and
    // never with the ETag of the system before.
    void writeAfterAChangeCarriesTheNewSystemsEtag_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("oldConfig");
        QTest::addColumn<QString>("newConfig");
        QTest::addColumn<int>("readStatus");
        struct Change
        {
            const char *name, *user, *password, *oldConfig, *newConfig;
        };
        const Change changes[] = {
            { "system", "family@example.com", "Family-2024!", "/systems/SYS2/config", "/systems/SYS3/config" },
            { "location", "landlord@example.com", "Landlord-2024!", "/systems/SYS1/config", "/systems/SYS2/config" },
            { "user", "homeowner@example.com", "Tarsel-2024!", "/systems/SYS1/config", "/systems/SYS2/config" },
        };
        for (const Change &c : changes) {
            for (int status : { 200, 500 }) {
                QTest::addRow("%s, read answered %d", c.name, status)
                        << c.name << c.user << c.password << c.oldConfig << c.newConfig << status;
            }
        }
    }

    void writeAfterAChangeCarriesTheNewSystemsEtag()
    {
        QFETCH(QString, change);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, oldConfig);
        QFETCH(QString, newConfig);
        QFETCH(int, readStatus);
        // The systems' tags differ: a write with the old one would be refused.
        QCOMPARE(m_standin.setEtag(oldConfig, "\"7\""), "\"7\"");
        ModelSpies spies;
        QVERIFY(signIn(user, password));
        Model::initData();
        QVERIFY(spies.complete.wait(5000));
        QVERIFY(settle());
        QCOMPARE(Model::lastSyncCall->etag(), "\"7\"");

        QVERIFY(m_standin.delayNext("GET", newConfig, 1, 500));
        if (readStatus != 200)
            QVERIFY(m_standin.failNext("GET", newConfig, 1, readStatus));
        if (change == u"system") {
            Model::changeSystem(1);
        } else if (change == u"location") {
            Model::changeLocation(2);
        } else {
            MySolvaneSession::instance()->logout();
            Model::logout();
            QVERIFY(signIn("family@example.com", "Family-2024!"));
            Model::initData();
        }
        QVERIFY(spies.complete.wait(5000)); // the new system is in, its tag not yet
        QVERIFY(!Model::lastSyncCall);
        edit("Den");
        Model::syncData();
        QVERIFY(Model::isSyncing);
        QVERIFY(spies.complete.wait(5000));
        QVERIFY(settle());

        QCOMPARE(spies.error.count(), 0);
        QVERIFY(!Model::systemHasChanges());
        QVERIFY(m_standin.requests("POST", oldConfig).isEmpty());
        const QList<StandinRequest> posts = m_standin.requests("POST", newConfig);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.at(0).status, 200);
        if (readStatus == 200)
            QCOMPARE(posts.at(0).header("If-Match"), "\"1\"");
        else
            QVERIFY(!posts.at(0).hasHeader("If-Match"));
        QVERIFY(posts.at(0).form.value("data").contains("<name>Den</name>"));
    }

    // A reload or a write held back across a sign-out and the next user's
    // sign-in: its answer reaches no listener and changes nothing.
    void lateAnswerAfterASignOut_data()
    {
        QTest::addColumn<bool>("write");
        QTest::newRow("reload") << false;
        QTest::newRow("write") << true;
    }

    void lateAnswerAfterASignOut()
    {
        QFETCH(bool, write);
        const QString method = write ? QStringLiteral("POST") : QStringLiteral("GET");
        const QString path = write ? CONFIG : SYSTEM;
        ModelSpies spies;
        QVERIFY(loadHomeowner(spies));
        QVERIFY(settle());
        const qsizetype before = m_standin.requests(method, path).size();
        QVERIFY(m_standin.delayNext(method, path, 1, 600));
        if (write)
            edit("Den");
        Model::syncData();
        QTRY_COMPARE(m_standin.requests(method, path).size(), before + 1);

        MySolvaneSession::instance()->logout();
        Model::logout();
        QVERIFY(signIn("family@example.com", "Family-2024!"));
        Model::initData();
        QVERIFY(spies.complete.wait(5000));
        QVERIFY(settle()); // the late answer is in too
        QCOMPARE(m_standin.requests(method, path).last().delayMs, 600);

        QCOMPARE(spies.complete.count(), 2); // each sign-in's, nothing of the late answer
        QCOMPARE(spies.error.count(), 0);
        QVERIFY(AtomLinks::firstHref(Model::systemData->root()).endsWith("/systems/SYS2"));
        QVERIFY(Model::systemStatusData && Model::systemIduConfigData && Model::systemOduConfigData);
        QCOMPARE(Model::lastSyncCall->url(), m_standin.url("/systems/SYS2/config"));
        QVERIFY(!Model::isSyncing);
        QVERIFY(!Model::systemHasChanges());
        QCOMPARE(m_standin.requests("GET", "/systems/SYS1/status").size(), 1);
    }

    void preconditionFailedDropsTheEdits()
    {
        ModelSpies spies;
        QVERIFY(loadHomeowner(spies));
        QVERIFY(settle());
        QVERIFY(!m_standin.setEtag(CONFIG).isNull()); // another client wrote
        edit("Den");
        m_standin.clearRequests();
        Model::syncData();
        QVERIFY(spies.complete.wait(5000));
        QVERIFY(settle());
        QCOMPARE(spies.complete.count(), 2);
        QCOMPARE(spies.error.count(), 0);
        QVERIFY(!Model::systemHasChanges());
        QCOMPARE(Model::systemData->getZoneName(1), "Main");
        const QList<StandinRequest> posts = m_standin.requests("POST", CONFIG);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.at(0).status, 412);
        QCOMPARE(paths(m_standin.requests()).at(1), "GET " + SYSTEM);
    }

    void writeRetries_data()
    {
        QTest::addColumn<int>("failures");
        QTest::newRow("fails 4 times") << 4;
        QTest::newRow("fails 3 times") << 3;
    }

    void writeRetries()
    {
        QFETCH(int, failures);
        ModelSpies spies;
        QVERIFY(loadHomeowner(spies));
        QVERIFY(m_standin.failNext("POST", CONFIG, failures - 1, 500));
        QVERIFY(m_standin.failNext("POST", CONFIG, 1, 503));
        edit("Den");
        Model::syncData();
        if (failures == 4)
            QVERIFY(spies.error.wait(5000));
        else
            QVERIFY(spies.complete.wait(5000));
        QVERIFY(settle());

        const QList<StandinRequest> posts = m_standin.requests("POST", CONFIG);
        QCOMPARE(posts.size(), 4); // three retries, or two and the success
        for (const StandinRequest &post : posts)
            QCOMPARE(post.header("If-Match"), "\"1\"");
        if (failures == 4) {
            QCOMPARE(spies.error.count(), 1);
            QCOMPARE(spies.lastErrorCall()->HTTPStatus(), 503);
            QCOMPARE(spies.complete.count(), 1); // the sign-in's
            QVERIFY(Model::systemHasChanges()); // kept for a later synchronisation
        } else {
            QCOMPARE(spies.error.count(), 0);
            QCOMPARE(spies.complete.count(), 2);
            QVERIFY(!Model::systemHasChanges());
        }
    }

    void synchronisationDuringAWriteSendsNothing()
    {
        ModelSpies spies;
        QVERIFY(loadHomeowner(spies));
        QVERIFY(m_standin.delayNext("POST", CONFIG, 1, 300));
        edit("Den");
        Model::syncData();
        QVERIFY(Model::isSyncing);
        Model::syncData();
        QVERIFY(spies.complete.wait(5000));
        QVERIFY(settle());
        QCOMPARE(spies.complete.count(), 2);
        QCOMPARE(m_standin.requests("POST", CONFIG).size(), 1);
        QCOMPARE(m_standin.requests("GET", SYSTEM).size(), 1);
    }

    void editDuringAWriteIsWrittenToo()
    {
        ModelSpies spies;
        QVERIFY(loadHomeowner(spies));
        QVERIFY(m_standin.delayNext("POST", CONFIG, 1, 300));
        edit("Den");
        Model::syncData();
        QTRY_COMPARE(m_standin.requests("POST", CONFIG).size(), 1);
        edit("Study"); // while the first write is under way
        Model::syncData();
        QVERIFY(spies.complete.wait(5000));
        QVERIFY(settle());

        QCOMPARE(spies.complete.count(), 2);
        QVERIFY(!Model::systemHasChanges());
        const QList<StandinRequest> posts = m_standin.requests("POST", CONFIG);
        QCOMPARE(posts.size(), 2);
        QVERIFY(posts.at(0).form.value("data").contains("<name>Den</name>"));
        QVERIFY(posts.at(1).form.value("data").contains("<name>Study</name>"));
        QCOMPARE(posts.at(1).header("If-Match"), "\"2\"");

        Model::syncData();
        QVERIFY(spies.complete.wait(5000));
        QCOMPARE(Model::systemData->getZoneName(1), "Study");
    }

    void demoModeSendsNothing()
    {
        QVERIFY(m_standin.clearRequests());
        ModelSpies spies;
        Model::initDemoData();
        QCOMPARE(spies.complete.count(), 1);
        edit("Den");
        Model::syncData();
        QCOMPARE(spies.complete.count(), 2);
        QVERIFY(!Model::systemHasChanges());
        Model::syncData();
        Model::changeLocation(0);
        Model::changeSystem(0);
        QCOMPARE(spies.complete.count(), 5);
        QTest::qWait(200);
        QCOMPARE(m_standin.requestsJson().size(), 0);
        QCOMPARE(spies.error.count(), 0);
        QCOMPARE(Model::systemData->getZoneName(1), "Den"); // edits stay in the records
    }

    void retriedIduStatusCompletesOnlyWithTheWholeSequence_data()
    {
        QTest::addColumn<int>("failureDelay"); // ms the failed indoor-unit status answer comes late
        QTest::addColumn<int>("othersDelay");  // ms the status and unit configurations come late
        QTest::addColumn<int>("completes");
        // The retry is answered while the status and unit configurations are
        // still on their way: only the last of those completes the sequence.
        QTest::newRow("retry before the rest") << 0 << 400 << 1;
        // The retry is answered after the sequence completed: it completes again.
        QTest::newRow("retry after the rest") << 600 << 0 << 2;
    }

    void retriedIduStatusCompletesOnlyWithTheWholeSequence()
    {
        QFETCH(int, failureDelay);
        QFETCH(int, othersDelay);
        QFETCH(int, completes);
        QVERIFY(m_standin.failNext("GET", IDU_STATUS, 1, 500));
        if (failureDelay > 0)
            QVERIFY(m_standin.delayNext("GET", IDU_STATUS, 1, failureDelay));
        if (othersDelay > 0) {
            for (const QString &path : { "/systems/SYS1/status", "/systems/SYS1/idu_config",
                                         "/systems/SYS1/odu_config" })
                QVERIFY(m_standin.delayNext("GET", path, 1, othersDelay));
        }
        ModelSpies spies;
        QList<bool> whole; // at each "complete": were the sequence's records all there?
        const QMetaObject::Connection watch =
                connect(Model::instance(), &Model::complete, this, [&whole] {
                    whole.append(Model::locationsData && Model::systemData && Model::systemStatusData
                                 && Model::systemIduConfigData && Model::systemOduConfigData);
                });
        QVERIFY(signIn());
        Model::initData();
        QTRY_COMPARE(m_standin.requests("DELETE", IDU_STATUS).size(), 1); // the retry was answered
        QVERIFY(settle());
        disconnect(watch);

        QCOMPARE(whole, QList<bool>(completes, true));
        QCOMPARE(m_standin.requests("GET", IDU_STATUS).size(), 2);
        QCOMPARE(spies.error.count(), 0);
    }

    void unitConfigurationRetryAfterAReloadStopsQuietly_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("indoor unit") << "/systems/SYS1/idu_config";
        QTest::newRow("outdoor unit") << "/systems/SYS1/odu_config";
    }

    void unitConfigurationRetryAfterAReloadStopsQuietly()
    {
        QFETCH(QString, path);
        // The unit configuration's failure comes late: after a reload cleared
        // the system record and while the reload still waits for the system.
        QVERIFY(m_standin.failNext("GET", path, 1, 500));
        QVERIFY(m_standin.delayNext("GET", path, 1, 500));
        ModelSpies spies;
        QVERIFY(signIn());
        Model::initData();
        // Everything else of the first sequence is in, so nothing stale follows the reload.
        QTRY_VERIFY(Model::systemStatusData && Model::systemIduStatusData && Model::lastSyncCall
                    && (Model::systemIduConfigData || Model::systemOduConfigData));
        QVERIFY(m_standin.delayNext("GET", SYSTEM, 1, 1000));
        Model::changeSystem(0);
        QVERIFY(!Model::systemData);
        QVERIFY(spies.complete.wait(5000));
        QVERIFY(settle());

        QCOMPARE(spies.error.count(), 0);
        QCOMPARE(spies.complete.count(), 1); // the reload's
        // The failed load and the reload's own: the retry sent nothing.
        const QList<StandinRequest> loads = m_standin.requests("GET", path);
        QCOMPARE(loads.size(), 2);
        QCOMPARE(loads.at(0).status, 500);
        QCOMPARE(loads.at(1).status, 200);
        QCOMPARE(m_standin.requests("GET", SYSTEM).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestModelService)
#include "tst_modelservice.moc"
