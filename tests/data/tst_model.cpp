/*
 * Checks the rules the Model keeps by itself: rewriting links, limiting indices, choosing
 * languages and texts, option tables, data expiry, demo mode, restore points and the choice of
 * service address. The Model is used through static members, so what one test sets is still there
 * in the next. cleanup() resets only the stored address and the clock; a test that depends on
 * other state sets it first. Changes are observed through the signals propertyChange and complete,
 * recorded by spies created before the step under test.
 */
#include "data/localstore.h"
#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "data/tqvsystemstatusdata.h"
#include "net/mysolvanesession.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// The model's rules that need no service: links, selection, locale, texts,
// option tables, restore points and the demo mode.
class TestModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // No D-Bus session here: the stored items use the plain store.
        LocalStore::instance()->preload({ Model::LOCAL_STORAGE_API_URL });
        // A failure here keeps every test from running. The tests save items and clear them again,
        // which must not happen in a real keychain.
        QVERIFY(!LocalStore::instance()->hasEncryptedStore());
    }

    // Runs after every test function and data row, also when a check has failed and left the
    // function early. A stored address would otherwise redirect the links and sessions of later
    // tests.
    void cleanup()
    {
        Model::saveLocalItem(Model::LOCAL_STORAGE_API_URL, QString());
        // Drops the clock set by dataExpiresAfterFiveSeconds(), which refers to a local variable
        // that no longer exists once that test has returned.
        Model::setClock(nullptr);
    }

    void fixATOMLink_data()
    {
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("fixed");
        QTest::newRow("http becomes https") << "" << "http://svc.example/systems/1" << "https://svc.example/systems/1";
        QTest::newRow("https unchanged") << "" << "https://svc.example/systems/1" << "https://svc.example/systems/1";
        // Only the scheme at the start is changed; an address carried in the query must reach the
        // service as it was.
        QTest::newRow("http inside a query stays") << "" << "https://svc.example/a?next=http://x" << "https://svc.example/a?next=http://x";
        QTest::newRow("empty") << "" << "" << "";
        // Scheme, host and port come from the override, path and query from the link.
        QTest::newRow("override re-roots") << "https://127.0.0.1:8443" << "https://svc.example/systems/1/config?x=1" << "https://127.0.0.1:8443/systems/1/config?x=1";
        QTest::newRow("override of an http link") << "https://o.example" << "http://svc.example:80/a" << "https://o.example/a";
        QTest::newRow("override, no path") << "https://o.example" << "https://svc.example" << "https://o.example";
        // An empty link means there is none. It must stay empty and not become the bare address of
        // the override.
        QTest::newRow("override, empty link") << "https://o.example" << "" << "";
    }

    void fixATOMLink()
    {
        QFETCH(QString, override);
        QFETCH(QString, link);
        QFETCH(QString, fixed);
        Model::saveLocalItem(Model::LOCAL_STORAGE_API_URL, override);
        QCOMPARE(Model::fixATOMLink(link), fixed);
    }

    // Zones run from 1 to 6, and stepping past one end leads to the other. This isn't modulo
    // arithmetic: anything below 1 stores 6, so -4 gives 6 where a modulo would give 2.
    void zoneIndexWraps_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("stored");
        QTest::newRow("in range") << 3 << 3;
        QTest::newRow("7 stores 1") << 7 << 1;
        QTest::newRow("0 stores 6") << 0 << 6;
        QTest::newRow("-4 stores 6") << -4 << 6;
    }

    void zoneIndexWraps()
    {
        QFETCH(int, asked);
        QFETCH(int, stored);
        // Starts from 2, a value no row asks for, so that each row is a real change. The spy is
        // created afterwards and doesn't see this step.
        Model::setZoneIndex(2);
        QSignalSpy spy(Model::staticEventDispatcher(), &Model::propertyChange);
        Model::setZoneIndex(asked);
        QCOMPARE(Model::zoneIndex(), stored);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), "zoneIndex");
        QCOMPARE(spy.at(0).at(1).toInt(), 2);
        // The signal carries the old value and the value asked for, not the one stored: for 7 it
        // reports 7 while zoneIndex() is already 1. A listener that needs the zone has to read
        // zoneIndex().
        QCOMPARE(spy.at(0).at(2).toInt(), asked);
        Model::setZoneIndex(stored);
        QCOMPARE(spy.count(), 1); // the value held: nothing
    }

    void locationAndSystemIndicesStayInTheDocuments()
    {
        Model::initDemoData();
        // Unlike zones, these indices count from 0 and don't wrap round: both 3 and -1 end at 0.
        Model::setLocationIndex(3); // the demo has one location
        QCOMPARE(Model::locationIndex(), 0);
        Model::setSystemIndex(-1);
        QCOMPARE(Model::systemIndex(), 0);
    }

    // Only the first language counts, without regard to case, and its region is replaced by the
    // one that has texts: es-MX gives es_ES. English always ends the chain.
    void localeChain_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("es") << QStringList { "es" } << QStringList { "es_ES", "en_US" };
        QTest::newRow("es-MX") << QStringList { "es-MX", "en" } << QStringList { "es_ES", "en_US" };
        QTest::newRow("FR-ca") << QStringList { "FR-ca" } << QStringList { "fr_FR", "en_US" };
        // The French in second place is ignored: an unsupported first language leads straight to
        // English.
        QTest::newRow("de") << QStringList { "de-DE", "fr" } << QStringList { "en_US" };
        QTest::newRow("none") << QStringList() << QStringList { "en_US" };
    }

    void localeChain()
    {
        QFETCH(QStringList, languages);
        QFETCH(QStringList, chain);
        Model::initLocale(languages);
        QCOMPARE(Model::localeChain, chain);
    }

    void textsFollowTheChain_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("ok");
        QTest::newRow("English") << QStringList { "en-US" } << "OK";
        QTest::newRow("Spanish") << QStringList { "es" } << "Aceptar";
        QTest::newRow("French") << QStringList { "fr-CA" } << "OK";
        QTest::newRow("German falls back to English") << QStringList { "de" } << "OK";
    }

    void textsFollowTheChain()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, ok);
        Model::initLocale(languages);
        // The translators are installed for the chain that initLocale() has just set, so the order
        // of these two calls matters.
        Model::installTranslators();
        QCOMPARE(Model::text("ok"), ok);
        QVERIFY(Model::text("error2") != "error2");
        // "ok" is "OK" in French as well as in English, so only this second key shows that the
        // French texts are in use.
        if (languages.first().startsWith("fr"))
            QCOMPARE(Model::text("cancel"), "Annuler");
    }

    void localizedActivity_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("key");
        QTest::newRow("1") << "1" << "wake";
        QTest::newRow("2") << "2" << "day";
        QTest::newRow("3") << "3" << "eve";
        QTest::newRow("4") << "4" << "sleep";
        QTest::newRow("0") << "0" << "activityUnknown";
        QTest::newRow("5") << "5" << "activityUnknown";
        QTest::newRow("empty") << "" << "activityUnknown";
    }

    void localizedActivity()
    {
        QFETCH(QString, period);
        QFETCH(QString, key);
        Model::initLocale(QStringList { "en" });
        Model::installTranslators();
        // Compares with the text of the expected key and not with a fixed word, so the check is
        // about the mapping from period to key and survives a change of wording.
        QCOMPARE(Model::getLocalizedActivity(period), Model::text(key));
    }

    void optionTables()
    {
        // A day has 24 * 4 = 96 quarter hours. Whole degrees from 50 to 90 make 41 entries, and
        // half degrees from 10 to 32 make 22 * 2 + 1 = 45.
        QCOMPARE(Model::SETPOINT_TIMES_12.size(), 96);
        QCOMPARE(Model::SETPOINT_TIMES_24.size(), 96);
        QCOMPARE(Model::SETPOINT_TEMPS_F.size(), 41);
        QCOMPARE(Model::SETPOINT_TEMPS_C.size(), 45);
        // Keyed by the option's value, which stays in 24-hour form in the 12-hour table too; only
        // the label changes. The entries cover the hours that are easy to get wrong: 00:00 is
        // 12:00AM and 12:00 is 12:00PM.
        const QHash<QString, QString> twelve = {
            { "00:00", "12:00AM" }, { "00:15", "12:15AM" }, { "01:00", "1:00AM" },
            { "11:45", "11:45AM" }, { "12:00", "12:00PM" }, { "13:00", "1:00PM" },
            { "23:45", "11:45PM" },
        };
        for (const OptionItem &item : Model::SETPOINT_TIMES_12) {
            if (twelve.contains(item.value.toString()))
                QCOMPARE(item.label, twelve.value(item.value.toString()));
        }
        // Index 95 is 23 * 4 + 3, the last quarter hour of the day.
        QCOMPARE(Model::SETPOINT_TIMES_24.at(95).label, "23:45");
        QCOMPARE(Model::SETPOINT_TIMES_24.at(95).value.toString(), "23:45");
        QCOMPARE(Model::SETPOINT_TEMPS_F.first().label, QStringLiteral("50\u00b0"));
        QCOMPARE(Model::SETPOINT_TEMPS_F.last().label, QStringLiteral("90\u00b0"));
        QCOMPARE(Model::SETPOINT_TEMPS_C.at(0).label, QStringLiteral("10.0\u00b0"));
        QCOMPARE(Model::SETPOINT_TEMPS_C.at(1).label, QStringLiteral("10.5\u00b0"));
        QCOMPARE(Model::SETPOINT_TEMPS_C.last().label, QStringLiteral("32.0\u00b0"));
        QCOMPARE(Model::SETPOINT_TEMPS_C.at(1).value.toDouble(), 10.5);
    }

    void optionTablesByFormatAndUnits()
    {
        Model::initDemoData(); // time format "12", units as the demo says
        // Compares addresses, not contents: the functions return references to the shared tables
        // and must not hand out copies.
        QCOMPARE(&Model::getSetPointTimeOptions("24"), &Model::SETPOINT_TIMES_24);
        QCOMPARE(&Model::getSetPointTimeOptions("12"), &Model::SETPOINT_TIMES_12);
        // Without an argument the format comes from the loaded system, which is why the demo data
        // is loaded first.
        QCOMPARE(&Model::getSetPointTimeOptions(), &Model::SETPOINT_TIMES_12);
        QCOMPARE(&Model::getSetPointTempOptions("c"), &Model::SETPOINT_TEMPS_C);
        QCOMPARE(&Model::getSetPointTempOptions("f"), &Model::SETPOINT_TEMPS_F);
    }

    // The 12-hour form has no leading zero and writes the hour after midnight as 12; the 24-hour
    // form always has two digits.
    void formattedTime_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("morning, 12") << QTime(7, 5) << "12" << "7:05AM";
        QTest::newRow("noon, 12") << QTime(12, 0) << "12" << "12:00PM";
        QTest::newRow("midnight, 12") << QTime(0, 30) << "12" << "12:30AM";
        QTest::newRow("evening, 24") << QTime(19, 45) << "24" << "19:45";
        QTest::newRow("morning, 24") << QTime(7, 5) << "24" << "07:05";
    }

    void formattedTime()
    {
        QFETCH(QTime, time);
        QFETCH(QString, format);
        QFETCH(QString, text);
        QCOMPARE(Model::getFormattedTime(QDateTime(QDate(2026, 3, 8), time), format), text);
    }

    void datePatterns()
    {
        const QDateTime t(QDate(2014, 8, 4), QTime(14, 51), Qt::LocalTime);
        QCOMPARE(Model::formatDate(t, "MMM d, h:mma"), "Aug 4, 2:51PM");
        // The patterns aren't those of QDateTime::toString(): EEE is the short name of the
        // weekday, here a Monday.
        QCOMPARE(Model::formatDate(t, "EEE HH:mm"), "Mon 14:51");
    }

    void dataExpiresAfterFiveSeconds()
    {
        QDateTime now = QDateTime::currentDateTime();
        // The clock holds a reference to now, so moving now forward below moves the Model's time
        // without any waiting.
        Model::setClock([&now] { return now; });
        Model::lastSync = QDateTime();
        // Without a sync so far there is nothing that could be out of date, so an invalid lastSync
        // doesn't count as expired.
        QVERIFY(!Model::isDataExpired());
        Model::lastSync = now;
        now = now.addMSecs(5000);
        // The limit itself still counts as fresh: 5000 ms isn't expired, 5001 ms is.
        QVERIFY(!Model::isDataExpired());
        now = now.addMSecs(1);
        QVERIFY(Model::isDataExpired());
    }

    void demoModeCompletesSynchronously()
    {
        Model::setLocationIndex(0);
        // Demo mode may still be on from an earlier test; switching it off makes initDemoData()
        // report a change.
        Model::demoMode = false;
        QSignalSpy complete(Model::instance(), &Model::complete);
        QSignalSpy changes(Model::staticEventDispatcher(), &Model::propertyChange);
        Model::initDemoData();
        // No event loop has run, so the signal was emitted before initDemoData() returned. Code
        // that waits for it must connect before the call.
        QCOMPARE(complete.count(), 1);
        QVERIFY(Model::demoMode);
        // Loading may announce other properties too, so the notice is looked up by name and not by
        // position. Its arguments are the name, the old value and the new value.
        const auto demoNotice = std::find_if(changes.cbegin(), changes.cend(), [](const QList<QVariant> &c) {
            return c.at(0).toString() == u"demoMode";
        });
        QVERIFY(demoNotice != changes.cend());
        QCOMPARE(demoNotice->at(2).toBool(), true);
        QVERIFY(Model::systemData && Model::systemStatusData && Model::systemIduConfigData
                && Model::systemOduConfigData && Model::systemIduStatusData && Model::locationsData);
        QCOMPARE(Model::locationName(0), "Home");
        QCOMPARE(Model::systemName(0, 0), "System 1");

        // In demo mode a sync also completes at once, and it clears the mark for unsaved changes.
        Model::setSystemHasChanges(true);
        Model::syncData();
        QCOMPARE(complete.count(), 2);
        QVERIFY(!Model::systemHasChanges());
        // Choosing the location already in use still completes, so a caller waiting for the signal
        // isn't left hanging.
        Model::changeLocation(0);
        QCOMPARE(complete.count(), 3);
        // An index beyond the demo's systems completes as well and leaves the first system
        // selected.
        Model::changeSystem(5);
        QCOMPARE(complete.count(), 4);
        QCOMPARE(Model::systemIndex(), 0);
    }

    void restorePoints()
    {
        Model::initDemoData();
        const QString before = Model::systemData->getZoneName(1);
        // The restore point must be a copy of the record: the edit that follows would otherwise
        // change it too, and the old name couldn't come back.
        Model::createSystemDataResorePoint();
        Model::systemData->setZoneName(1, "Edited");
        Model::restoreSystemData();
        QCOMPARE(Model::systemData->getZoneName(1), before);
        // Without a new restore point the same object comes back, edits and all.
        Model::systemData->setZoneName(1, "Edited again");
        // After the first restore the current record is the restore point object itself, so an
        // edit changes both and a second restore undoes nothing. Code that wants to undo again has
        // to create a new restore point after each restore.
        const TQVSystemDataPtr restored = Model::systemData;
        Model::restoreSystemData();
        QCOMPARE(Model::systemData, restored);
        QCOMPARE(Model::systemData->getZoneName(1), "Edited again");
    }

    void noRestorePointWithoutASystemRecord()
    {
        // Both pointers are cleared because earlier tests leave a record and a restore point
        // behind.
        Model::systemDataRestorePoint.reset();
        Model::systemData.reset();
        Model::createSystemDataResorePoint();
        QVERIFY(!Model::systemDataRestorePoint);
        // Restoring with no restore point must be harmless and must not create a record.
        Model::restoreSystemData();
        QVERIFY(!Model::systemData);
    }

    void initSessionKeepsTheAddressWithoutOverrides()
    {
        // The address is shared by all sessions, so it is kept here and put back at the end.
        const QString before = MySolvaneSession::apiURL;
        Model::launchApiUrl.clear();
        Model::saveLocalItem(Model::LOCAL_STORAGE_API_URL, "");
        Model::initSession();
        QCOMPARE(MySolvaneSession::apiURL, before);
        Model::saveLocalItem(Model::LOCAL_STORAGE_API_URL, "https://stored.example");
        Model::initSession();
        QCOMPARE(MySolvaneSession::apiURL, "https://stored.example");
        // The stored address is still set at this point, so this shows that the launch address
        // takes precedence over it.
        Model::launchApiUrl = "https://launch.example";
        Model::initSession();
        QCOMPARE(MySolvaneSession::apiURL, "https://launch.example");
        // Saving an empty override leaves the previous one in use.
        Model::launchApiUrl.clear();
        Model::saveLocalItem(Model::LOCAL_STORAGE_API_URL, "");
        Model::initSession();
        QCOMPARE(MySolvaneSession::apiURL, "https://launch.example");
        MySolvaneSession::apiURL = before;
    }
};

QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
