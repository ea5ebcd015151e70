#pragma once

#include "data/optionitem.h"
#include "data/tqvdata.h"
#include "events/mysolvaneeventsource.h"
#include "net/mysolvanecall.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TQVSystemData;
class TQVSystemStatusData;
class TQVIduConfigData;
class TQVIduStatusData;
class TQVOduConfigData;
class QTranslator;

using TQVSystemDataPtr = QSharedPointer<TQVSystemData>;
using TQVSystemStatusDataPtr = QSharedPointer<TQVSystemStatusData>;
using TQVIduConfigDataPtr = QSharedPointer<TQVIduConfigData>;
using TQVIduStatusDataPtr = QSharedPointer<TQVIduStatusData>;
using TQVOduConfigDataPtr = QSharedPointer<TQVOduConfigData>;

// The static store of the signed-in user's documents and selection, the load
// sequence and the write-back, and the helpers the records and screens share.
//
// Everything is static; instance() is the one object that raises the model's
// "complete", "error" and "locationError" and the change notices of its
// observable members. There is one thread: nothing is locked.
class Model : public MySolvaneEventSource
{
    Q_OBJECT
public:
    static inline const QString VERSION = QStringLiteral("1.6");
    static constexpr bool USE_HTTPS = true;
    static inline const QString LOCAL_STORAGE_USERNAME = QStringLiteral("username");
    static inline const QString LOCAL_STORAGE_PASSWORD = QStringLiteral("password");
    static inline const QString LOCAL_STORAGE_REMEMBER = QStringLiteral("remember");
    static inline const QString LOCAL_STORAGE_CLIENT_ID = QStringLiteral("clientId");
    static inline const QString LOCAL_STORAGE_API_URL = QStringLiteral("apiUrl");
    static constexpr int DATA_EXPIRATION = 5000;
    static constexpr int DATA_POLLING_INTERVAL = 30000;
    static constexpr int MIN_TABLET_WIDTH = 494;

    static Model *instance();
    // Raises the change notices of the selection indices (the same object as instance()).
    static Model *staticEventDispatcher() { return instance(); }

    // Launch parameters (command-line options --apiURL, --location, --system).
    static QString launchApiUrl;
    static QString launchLocation;
    static QString launchSystem;

    // Records of the current documents; null while not loaded.
    static TQVDataPtr locationsData;
    static TQVDataPtr locationData;
    static TQVSystemDataPtr systemData;
    static TQVSystemStatusDataPtr systemStatusData;
    static TQVIduConfigDataPtr systemIduConfigData;
    static TQVIduStatusDataPtr systemIduStatusData;
    static TQVOduConfigDataPtr systemOduConfigData;
    static TQVSystemDataPtr systemDataRestorePoint;

    static QDateTime lastSync;
    // The last successful configuration read or write of the current system:
    // its ETag goes with the next write to the same configuration address.
    // Dropped whenever the system, the location or the user changes, on
    // entering demo mode and on sign-out.
    static MySolvaneCallPtr lastSyncCall;
    static bool isFirstRun;
    static bool isInitialIduStatusRequest;
    static bool isSyncing;
    static bool demoMode;

    static int retrySync;
    static int retrySystem;
    static int retrySystemStatus;
    static int retrySystemIDUConfig;
    static int retrySystemIDUStatus;
    static int retrySystemODUConfig;
    static constexpr int retryMax = 3;

    static QStringList localeChain;

    // Observable members.
    static bool isTablet() { return s_isTablet; }
    static void setIsTablet(bool tablet);
    static bool systemHasChanges() { return s_systemHasChanges; }
    // Every assignment of true counts as an edit, also while the flag is set.
    static void setSystemHasChanges(bool changed);

    // Selection indices, kept in range as they are stored.
    static int locationIndex() { return s_locationIndex; }
    static void setLocationIndex(int index);
    static int systemIndex() { return s_systemIndex; }
    static void setSystemIndex(int index);
    static int zoneIndex() { return s_zoneIndex; }
    static void setZoneIndex(int index);

    // Load sequence.
    static void initData();
    static void changeLocation(int index);
    static void changeSystem(int index);
    static bool isDataExpired();
    static QString fixATOMLink(const QString &link);
    static void loadSystem(const QString &url);
    static void resetRetries();
    static void checkDataInit();
    static int locationCount();
    static int systemCount(int locationIndex);
    static QString locationName(int index);
    static QString systemName(int locationIndex, int systemIndex);

    // Write-back, restore points, demo mode.
    static void syncData();
    static void createSystemDataResorePoint();
    static void restoreSystemData();
    static void initDemoData();
    static void logout();

    // Start-up, stored items, locale. init reads the stored items and waits
    // for them; initDeferringItems leaves them to loadLocalItems, which reads
    // them asynchronously (until they are in, whenLocalItemsReady waits).
    static void init();
    static void initDeferringItems();
    static void loadLocalItems();
    static void whenLocalItemsReady(QObject *context, std::function<void()> then);
    static void initSession();
    static void initLocale(const QStringList &preferredLanguages);
    static void initLocale();
    // Installs the translations of the locale chain into the application.
    static void installTranslators();
    static void saveLocalItem(const QString &key, const QString &value);
    static QString getLocalItem(const QString &key);

    // Texts and helpers the screens share.
    static QString text(const QString &key);
    static QString getModeLocalized(const QString &key);
    static QString getLocalizedActivity(const QString &period);
    static QString getCurrentDay();
    static QString getZoneCurrentActivity(int zone);
    // Formats by a date pattern of Unicode Technical Standard 35, in English.
    static QString formatDate(const QDateTime &time, const QString &pattern);
    static QString getFormattedTime(const QDateTime &time, const QString &format = QString());

    static const QList<OptionItem> SETPOINT_TIMES_12;
    static const QList<OptionItem> SETPOINT_TIMES_24;
    static const QList<OptionItem> SETPOINT_TEMPS_F;
    static const QList<OptionItem> SETPOINT_TEMPS_C;
    static const QList<OptionItem> &getSetPointTimeOptions(const QString &format = QString());
    static const QList<OptionItem> &getSetPointTempOptions(const QString &units = QString());

    // The clock the model's time stamps come from; tests replace it. Null restores it.
    static void setClock(std::function<QDateTime()> clock);
    static QDateTime now();

    // Temperature conversions: the converted value divided by the step,
    // rounded to the nearest whole number with halves upward (-2.5 gives -2),
    // times the step. The product is not cleaned, so a step of 0.1 can give a
    // value that is not exact in binary; format it for display.
    static double convertFToC(double fahrenheit, double step = 1);
    static double convertCToF(double celsius, double step = 1);
    // The time rounded up to the next quarter hour (multiple of 900000 ms since
    // the epoch); a time on a quarter hour stays. An invalid time comes back as is.
    static QDateTime roundTime(const QDateTime &time);
    // "HH:MM" as today's local date at that hour and minute (seconds zero);
    // hours past 23 and minutes past 59 carry into the next unit.
    // A null text gives a null QDateTime (isNull()); a text that is not two
    // whole numbers joined by ":" gives one that is invalid but not null.
    static QDateTime getDateFromMilitaryTime(const QString &text);
    // The reading of getDateFromMilitaryTime as minutes from midnight, with
    // the same carrying ("10:75" gives 675); none for a null text or one that
    // is not two whole numbers joined by ":".
    static std::optional<qint64> getMinutesFromMilitaryTime(const QString &text);
    // The local hour and minute as "HH:MM"; empty for an invalid time.
    static QString getMilitaryTime(const QDateTime &time);

signals:
    // A change of an observable member: its name, the old value and the new
    // (for the indices, the value that was asked for).
    void propertyChange(const QString &property, const QVariant &oldValue, const QVariant &newValue);
    void systemDataChanged();
    void locationsDataChanged();
    void systemStatusDataChanged();

private:
    explicit Model(QObject *parent = nullptr);

    static void clearRecords();
    static void clearSystemRecords();
    static void loadLocations(const QString &url);
    static void loadLocation(const QString &url);
    static void loadSystemStatus(const QString &url);
    static void loadIduConfig();
    static void loadOduConfig();
    static void loadUnitConfig(const QString &rel, int &retries, void (*again)(),
                               void (*store)(const TQVDataPtr &result));
    static void loadSystemSync(const QString &url);
    static void loadIduStatus(bool initial);
    // Starts the configuration write; while the current system's
    // configuration read is under way it waits for that read's ETag.
    static void postConfig(const QString &url);
    static void sendConfig(const QString &url);
    // Forgets the configuration ETag and the configuration read and write
    // under way: their answers, when they come, change nothing.
    static void resetSyncCall();
    static void setSystemData(const TQVSystemDataPtr &data);
    // Enters or leaves demo mode, with its change notice.
    static void setDemoMode(bool demo);
    static void passOnError(const MySolvaneEvent &event);
    static QString systemLink(const QString &relation);
    // The selected system's address from the locations document; empty without one.
    static QString selectedSystemUrl();

    static MySolvaneCallPtr s_configRead;  // the current system's configuration read under way
    static MySolvaneCallPtr s_configWrite; // the configuration write under way
    static QString s_waitingWriteUrl;      // a write waiting for s_configRead; null when none
    static bool s_isTablet;
    static bool s_systemHasChanges;
    static quint64 s_editCount;
    static quint64 s_writtenEditCount;
    static int s_locationIndex;
    static int s_systemIndex;
    static int s_zoneIndex;
};
