#pragma once

#include "data/tqvdata.h"

#include <QDomElement>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

class TQVSystemData;
using TQVSystemDataPtr = QSharedPointer<TQVSystemData>;

// The record of one system document: the wall control's identity (profile),
// the servicing dealer, the installer's settings (dealer_config) and the
// user's settings (config) with its zones, holds and schedules.
//
// Nothing is cached: every reader walks the tree by exact child paths from the
// root and every writer changes the tree in place, so the tree is always the
// document to send. Writers along a plain path create missing elements (and
// missing parents) as last children; elements chosen by an id (zone, activity,
// day, period, board) are never created, and the first of duplicate ids wins.
// Temperatures are stored in degrees Fahrenheit; numbers are written as the
// shortest decimal text that reads back as the same value. Number setters
// ignore values that are not finite.
class TQVSystemData : public TQVData
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QString filterReminder READ filterReminder WRITE setFilterReminder NOTIFY filterReminderChanged)
    Q_PROPERTY(QString uvReminder READ uvReminder WRITE setUvReminder NOTIFY uvReminderChanged)
    Q_PROPERTY(QString humidifierReminder READ humidifierReminder WRITE setHumidifierReminder NOTIFY humidifierReminderChanged)
    Q_PROPERTY(QString ventilatorReminder READ ventilatorReminder WRITE setVentilatorReminder NOTIFY ventilatorReminderChanged)
    Q_PROPERTY(QString humidifyHomeMode READ humidifyHomeMode WRITE setHumidifyHomeMode NOTIFY humidifyHomeModeChanged)
    Q_PROPERTY(QString humidifyHomeSetPoint READ humidifyHomeSetPoint WRITE setHumidifyHomeSetPoint NOTIFY humidifyHomeSetPointChanged)
    Q_PROPERTY(QString humidifyAwaySetPoint READ humidifyAwaySetPoint WRITE setHumidifyAwaySetPoint NOTIFY humidifyAwaySetPointChanged)
    Q_PROPERTY(QString dehumidifyHomeSetPoint READ dehumidifyHomeSetPoint WRITE setDehumidifyHomeSetPoint NOTIFY dehumidifyHomeSetPointChanged)
    Q_PROPERTY(QString dehumidifyAwaySetPoint READ dehumidifyAwaySetPoint WRITE setDehumidifyAwaySetPoint NOTIFY dehumidifyAwaySetPointChanged)
    Q_PROPERTY(QString dehumidifyOvercoolHome READ dehumidifyOvercoolHome WRITE setDehumidifyOvercoolHome NOTIFY dehumidifyOvercoolHomeChanged)
    Q_PROPERTY(QString dehumidifyOvercoolAway READ dehumidifyOvercoolAway WRITE setDehumidifyOvercoolAway NOTIFY dehumidifyOvercoolAwayChanged)

public:
    // An equipment identity: wall control, zone board, SAM or NIM.
    struct ModelData
    {
        bool present = false;
        QString model;
        QString serial;
        QString version;
        bool operator==(const ModelData &) const = default;
    };

    struct UtilityEventTemperatures
    {
        double heatSetPoint = 0;
        double coolSetPoint = 0;
    };

    // Price entry of a gas unit: default, highest and step.
    struct GasUnitPrice
    {
        double def;
        double max;
        double increment;
    };

    // On/off.
    static inline const QString ON = QStringLiteral("on");
    static inline const QString OFF = QStringLiteral("off");
    static inline const QString HOLD_ON = QStringLiteral("on");
    static inline const QString HOLD_OFF = QStringLiteral("off");
    static inline const QString VACATION_MODE_ON = QStringLiteral("on");
    static inline const QString VACATION_MODE_OFF = QStringLiteral("off");

    // System type (dealer_config/cfgtype).
    static inline const QString TYPE_HEAT = QStringLiteral("heat");
    static inline const QString TYPE_COOL = QStringLiteral("cool");
    static inline const QString TYPE_HEAT_COOL = QStringLiteral("heatcool");

    // System mode (config/mode).
    static inline const QString MODE_OFF = QStringLiteral("off");
    static inline const QString MODE_HEAT = QStringLiteral("heat");
    static inline const QString MODE_COOL = QStringLiteral("cool");
    static inline const QString MODE_AUTO = QStringLiteral("auto");
    static inline const QString MODE_EHEAT = QStringLiteral("eheat");
    static inline const QStringList MODES = { QStringLiteral("off"), QStringLiteral("heat"),
                                              QStringLiteral("cool"), QStringLiteral("auto"),
                                              QStringLiteral("eheat") };

    // Activities.
    static inline const QString ACTIVITY_HOME = QStringLiteral("day");
    static inline const QString ACTIVITY_AWAY = QStringLiteral("eve");
    static inline const QString ACTIVITY_SLEEP = QStringLiteral("sleep");
    static inline const QString ACTIVITY_WAKE = QStringLiteral("wake");
    static inline const QString ACTIVITY_MANUAL = QStringLiteral("manual");
    static inline const QString ACTIVITY_VACATION = QStringLiteral("vacation");
    static inline const QString ACTIVITY_UNKNOWN = QStringLiteral("activityUnknown");
    static inline const QString ACTIVITY_NONE = QStringLiteral("none");

    // Fan modes.
    static inline const QString FAN_MODE_AUTO = QStringLiteral("auto");
    static inline const QString FAN_MODE_LOW = QStringLiteral("low");
    static inline const QString FAN_MODE_MED = QStringLiteral("med");
    static inline const QString FAN_MODE_HIGH = QStringLiteral("high");
    static inline const QString FAN_MODE_OFF = QStringLiteral("off");
    static inline const QString FAN_MODE_CONT = QStringLiteral("cont");
    static inline const QStringList FAN_MODES = { QStringLiteral("auto"), QStringLiteral("low"),
                                                  QStringLiteral("med"), QStringLiteral("high") };
    static inline const QString DEFAULT_FAN_SET_POINT = QStringLiteral("off");

    // Sound.
    static inline const QString SOUND_VOLUME_LOW = QStringLiteral("low");
    static inline const QString SOUND_VOLUME_MED = QStringLiteral("medium");
    static inline const QString SOUND_VOLUME_HIGH = QStringLiteral("high");
    static inline const QString SOUND_TYPE_OFF = QStringLiteral("off");
    static inline const QString SOUND_TYPE_BEEP = QStringLiteral("beep");
    static inline const QString SOUND_TYPE_CLICK1 = QStringLiteral("click");
    static inline const QString SOUND_TYPE_CLICK2 = QStringLiteral("click2");

    // Humidify modes and humidity tables (empty entries are std::nullopt).
    static inline const QString HUMIDIFY_OFF = QStringLiteral("off");
    static inline const QString HUMIDIFY_MANUAL = QStringLiteral("manual");
    static inline const QString HUMIDIFY_PROTECT = QStringLiteral("protect");
    static inline const QStringList HUMIDIFY_MODES = { QStringLiteral("off"), QStringLiteral("manual"),
                                                       QStringLiteral("protect") };
    static inline const QList<int> HUMIDIFY_SET_POINTS = { 0, 5, 10, 15, 20, 25, 30, 35, 40, 45 };
    static inline const QList<std::optional<int>> DEHUMIDIFY_SET_POINTS = {
        std::nullopt, 46, 48, 50, 52, 54, 56, 58,
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, 55, 60, 65, 0
    };
    static inline const QList<int> DEHUMIDIFY_HOME_SET_POINTS = { 0, 46, 48, 50, 52, 54, 56, 58 };
    static inline const QList<std::optional<int>> WINDOW_PROTECT_SET_POINTS = {
        std::nullopt, 1, 2, 3, 4, 5, 6, 7, 8, 9
    };

    // Fresh air.
    static inline const QString FRESH_AIR_OFF = QStringLiteral("off");
    static inline const QString FRESH_AIR_MANUAL = QStringLiteral("manual");
    static inline const QString FRESH_AIR_AUTO = QStringLiteral("auto");
    static inline const QString FRESH_AIR_SPEED_LOW25 = QStringLiteral("low25");
    static inline const QString FRESH_AIR_SPEED_LOW50 = QStringLiteral("low50");
    static inline const QString FRESH_AIR_SPEED_LOW75 = QStringLiteral("low75");
    static inline const QString FRESH_AIR_SPEED_LOW100 = QStringLiteral("low100");
    static inline const QString FRESH_AIR_SPEED_LOW = QStringLiteral("low");
    static inline const QString FRESH_AIR_SPEED_MED = QStringLiteral("med");
    static inline const QString FRESH_AIR_SPEED_HIGH = QStringLiteral("high");
    static inline const QStringList FRESH_AIR_AUTO_SPEEDS = { QStringLiteral("low"), QStringLiteral("med"),
                                                              QStringLiteral("high") };
    static inline const QStringList FRESH_AIR_MANUAL_SPEEDS = {
        QStringLiteral("low25"), QStringLiteral("low50"), QStringLiteral("low75"),
        QStringLiteral("low100"), QStringLiteral("med"), QStringLiteral("high")
    };

    // Brightness.
    static inline const QList<int> BLIGHT_SET_POINTS = { 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 };

    // Temperatures.
    static constexpr int TEMP_MIN_F = 50;
    static constexpr int TEMP_MAX_F = 90;
    static constexpr int TEMP_MIN_C = 10;
    static constexpr int TEMP_MAX_C = 32;
    static constexpr int DEFAULT_HEAT_SET_POINT = 60;
    static constexpr int DEFAULT_COOL_SET_POINT = 80;
    static constexpr double DEFAULT_HEAT_SET_POINT_C = 15.5;
    static constexpr double DEFAULT_COOL_SET_POINT_C = 26.5;

    // Display units and time format.
    static inline const QString UNITS_C = QStringLiteral("c");
    static inline const QString UNITS_F = QStringLiteral("f");
    static inline const QString TIME_FORMAT_12 = QStringLiteral("12");
    static inline const QString TIME_FORMAT_24 = QStringLiteral("24");

    // Utility-event response.
    static inline const QString UE_OFFSET = QStringLiteral("offset");
    static inline const QString UE_ABSOLUTE = QStringLiteral("absolute");

    // Fuel and gas units.
    static inline const QString FUEL_TYPE_GAS = QStringLiteral("gas");
    static inline const QString FUEL_TYPE_PROPANE = QStringLiteral("propane");
    static inline const QString GAS_UNIT_THERM = QStringLiteral("therm");
    static inline const QString GAS_UNIT_GJOULE = QStringLiteral("gjoule");
    static inline const QString GAS_UNIT_CUBIC_METER = QStringLiteral("cubicmeter");
    static inline const QString GAS_UNIT_GALLON = QStringLiteral("gallon");
    static inline const QString GAS_UNIT_LITER = QStringLiteral("liter");
    static inline const QStringList NATURAL_GAS_UNITS = { QStringLiteral("therm"), QStringLiteral("gjoule"),
                                                          QStringLiteral("cubicmeter") };
    static inline const QStringList PROPANE_UNITS = { QStringLiteral("gallon"), QStringLiteral("liter") };
    static inline const QMap<QString, GasUnitPrice> GAS_UNIT_PRICE_MATRIX = {
        { QStringLiteral("therm"), { 1.1, 99.9, 0.1 } },
        { QStringLiteral("gjoule"), { 10.4, 99.9, 0.1 } },
        { QStringLiteral("cubicmeter"), { 0.39, 99.99, 0.01 } },
        { QStringLiteral("gallon"), { 2.5, 99.9, 0.1 } },
        { QStringLiteral("liter"), { 0.66, 99.99, 0.01 } },
    };

    // Heat source.
    static inline const QString HEAT_SOURCE_SYSTEM = QStringLiteral("system");
    static inline const QString HEAT_SOURCE_IDU = QStringLiteral("idu only");
    static inline const QString HEAT_SOURCE_ODU = QStringLiteral("odu only");

    // Indoor unit source and type.
    static inline const QString IDU_SOURCE_GAS = QStringLiteral("gas");
    static inline const QString IDU_SOURCE_ELECTRIC = QStringLiteral("electric");
    static inline const QString IDU_SOURCE_HYDRONIC = QStringLiteral("hydronic");
    static inline const QString IDU_SOURCE_NONE = QStringLiteral("none");
    static inline const QString IDU_TYPE_FURNACE = QStringLiteral("furnace");
    static inline const QString IDU_TYPE_FANCOIL = QStringLiteral("fancoil");
    static inline const QString IDU_TYPE_PACAC = QStringLiteral("pacac");
    static inline const QString IDU_TYPE_PACHP = QStringLiteral("pachp");
    static inline const QString IDU_TYPE_GASPAC = QStringLiteral("gaspac");
    static inline const QString IDU_TYPE_GASPHP = QStringLiteral("gasphp");
    static inline const QString IDU_TYPE_UNKNOWN = QStringLiteral("unknown");
    static inline const QStringList GAS_POWERED_IDUS = { QStringLiteral("furnace") };

    // Outdoor unit type.
    static inline const QString ODU_TYPE_NONE = QStringLiteral("none");
    static inline const QString ODU_TYPE_AC1STG = QStringLiteral("ac1stg");
    static inline const QString ODU_TYPE_AC2STG = QStringLiteral("ac2stg");
    static inline const QString ODU_TYPE_HP1STG = QStringLiteral("hp1stg");
    static inline const QString ODU_TYPE_HP2STG = QStringLiteral("hp2stg");
    static inline const QString ODU_TYPE_VARCAPHP = QStringLiteral("varcaphp");
    static inline const QString ODU_TYPE_VARCAPAC = QStringLiteral("varcapac");
    static inline const QString ODU_TYPE_MULTISTGHP = QStringLiteral("multistghp");
    static inline const QString ODU_TYPE_MULTISTGAC = QStringLiteral("multistgac");
    static inline const QString ODU_TYPE_AC = QStringLiteral("ac");
    static inline const QString ODU_TYPE_HP = QStringLiteral("hp");
    static inline const QString ODU_TYPE_UNKNOWN = QStringLiteral("unknown");

    // Brand codes: the logo shown is the one named by the profile's brand.
    static inline const QString BRAND_DEFAULT = QStringLiteral("nologo");
    static inline const QString BRAND_BRISDALE = QStringLiteral("brisdale");
    static inline const QString BRAND_HOLLOWMERE = QStringLiteral("hollowmere");
    static inline const QString BRAND_PENNLOCK = QStringLiteral("pennlock");
    static inline const QString BRAND_QUARROW = QStringLiteral("quarrow");
    static inline const QString BRAND_FERNHAVEN = QStringLiteral("fernhaven");
    static inline const QString BRAND_ORVIK = QStringLiteral("orvik");
    static inline const QString BRAND_TOLLBECK = QStringLiteral("tollbeck");

    static constexpr double VERSION_Q42013 = 10.22;

    // Highest zone id that clearVacation sweeps.
    static constexpr int MAX_ZONE_ID = 8;

    explicit TQVSystemData(const QString &text = QString(), QObject *parent = nullptr);
    // The record of a request's result, sharing its text and tree (no second parse).
    explicit TQVSystemData(const TQVDataPtr &result, QObject *parent = nullptr);

    // A new record over a deep copy of this record's tree, without response
    // text or time; edits of either record do not reach the other.
    TQVSystemDataPtr copy() const;

    // --- Zones in use, units and limits -------------------------------------
    double zonesUsed() const; // dealer_config/zonesused; empty or absent 0
    double zonesused() const { return zonesUsed(); }
    bool zoningEnabled() const;
    // The first zonesUsed zone elements in document order; missing entries are
    // null elements, which callers skip.
    QList<QDomElement> enabledZones() const;

    QString cfgem() const; // "f" when absent or empty
    void setCfgem(const QString &units);
    int deadband() const;  // 2..6; 2 when empty, absent or not a number
    double maxhtsp() const;
    double minclsp() const;
    double tempMin() const { return TEMP_MIN_F; }
    double tempMax() const { return TEMP_MAX_F; }
    double tempMinC() const { return TEMP_MIN_C; }
    double tempMaxC() const { return TEMP_MAX_C; }

    // --- Zones and holds ----------------------------------------------------
    QString getZoneName(int index) const;
    void setZoneName(int index, const QString &name);
    QString getZoneHold(int index) const;
    void setZoneHold(int index, const QString &value);
    QString getZoneHoldTime(int index) const;
    void setZoneHoldTime(int index, const QString &value);
    QString getZoneHoldHeatSetPoint(int index, const QString &units = QStringLiteral("f")) const;
    QString getZoneHoldCoolSetPoint(int index, const QString &units = QStringLiteral("f")) const;
    void setZoneHoldHeatSetPoint(int index, double temp);
    void setZoneHoldCoolSetPoint(int index, double temp);
    QString getZoneHoldActivity(int index) const;
    void setZoneHoldActivity(int index, const QString &activity);
    QString getZoneFan(int index) const;
    void setZoneFan(int index, const QString &fan);
    QString getZoneSmartSetback(int index) const;
    void setZoneSmartSetback(int index, const QString &value);

    // --- Zone activities ----------------------------------------------------
    double getZoneActivityHeatSetPoint(int index, const QString &activity) const;
    double getZoneActivityCoolSetPoint(int index, const QString &activity) const;
    void setZoneActivityHeatSetPoint(int index, const QString &activity, double temp);
    void setZoneActivityCoolSetPoint(int index, const QString &activity, double temp);
    QString getZoneActivityFan(int index, const QString &activity) const;
    void setZoneActivityFan(int index, const QString &activity, const QString &fan);
    // The fan mode ("off" taken as "auto") looked up in the bundle "content".
    QString getLocalizedZoneActivityFan(int index, const QString &activity) const;
    double getZoneHeatSetPoint(int index) const;
    double getZoneCoolSetPoint(int index) const;
    void setZoneHeatSetPoint(int index, double temp);
    void setZoneCoolSetPoint(int index, double temp);
    void copyZoneActivity(int index, const QString &sourceActivity, const QString &targetActivity);
    void copyZoneActivities(int sourceIndex, int targetIndex);

    // --- Schedule -----------------------------------------------------------
    QString getZoneDayActivityTime(int index, const QString &day, const QString &activity) const;
    // Writes a 24-hour "HH:MM" time moved into the bounds its neighbour
    // periods leave; any other text is ignored.
    void setZoneDayActivityTime(int index, const QString &day, const QString &activity, const QString &time);
    QString getZoneDayActivityHeatSetPoint(int index, const QString &day, const QString &activity,
                                           const QString &units = QStringLiteral("f")) const;
    QString getZoneDayActivityCoolSetPoint(int index, const QString &day, const QString &activity,
                                           const QString &units = QStringLiteral("f")) const;
    void setZoneDayActivityHeatSetPoint(int index, const QString &day, const QString &activity, double temp);
    void setZoneDayActivityCoolSetPoint(int index, const QString &day, const QString &activity, double temp);
    QDomElement getZoneScheduleDayPeriod(int zoneIndex, const QString &day, int periodIndex) const;
    void copyZoneSchedule(int sourceIndex, int targetIndex);
    void copyZoneScheduleDay(int index, const QString &sourceId, const QString &targetId);

    // --- Profile ------------------------------------------------------------
    QString name() const;
    void setName(const QString &name);
    QString brand() const;
    QString firmware() const;
    QString iduType() const;
    QString iduSource() const;
    QString oduType() const;
    int getHeatSourceCount() const;
    ModelData getWallControlModelData() const;
    std::optional<ModelData> getZoneBoardModelData(int index) const;
    std::optional<ModelData> getSamModelData() const;
    std::optional<ModelData> getNimModelData() const;

    // --- Dealer -------------------------------------------------------------
    QString dealerName() const;
    QString dealerStreet1() const;
    QString dealerStreet2() const;
    QString dealerPhone() const;
    QString dealerURL() const;

    // --- Installer's settings -----------------------------------------------
    bool cfgauto() const;
    QString cfgtype() const; // "heatcool" when empty or absent
    bool programmingEnabled() const;
    bool cfghumid() const;
    bool humidEnabled() const;
    bool dehumidEnabled() const;
    double serviceReminderInterval() const;
    bool serviceReminderEnabled() const;

    // --- User's plain settings ----------------------------------------------
    QString mode() const;
    void setMode(const QString &mode);
    QString fan() const;
    QString autoEnabled() const;
    bool cfgvent() const;
    bool cfguv() const;
    QString timeFormat() const; // "24" or "12"
    QString sound() const;
    void setSound(const QString &value);
    QString volume() const;
    void setVolume(const QString &value);
    QString soundType() const;
    void setSoundType(const QString &value);
    QString screensaver() const;
    void setScreensaver(const QString &value);
    QString blight() const;
    void setBlight(const QString &value);
    QString filterReminder() const;
    void setFilterReminder(const QString &value);
    QString uvReminder() const;
    void setUvReminder(const QString &value);
    QString humidifierReminder() const;
    void setHumidifierReminder(const QString &value);
    QString ventilatorReminder() const;
    void setVentilatorReminder(const QString &value);
    QString humidSetpoint() const;
    void setHumidSetpoint(const QString &value);
    QString dehumidSetpoint() const;
    void setDehumidSetpoint(const QString &value);

    // --- Humidity groups (config/humidityHome, humidityAway, humidityVacation)
    QString humidifyHomeMode() const;
    void setHumidifyHomeMode(const QString &value);
    QString humidifyAwayMode() const;
    void setHumidifyAwayMode(const QString &value);
    void setHumidifyVacationMode(const QString &value);
    QString humidifyHomeSetPoint() const;
    void setHumidifyHomeSetPoint(const QString &value);
    QString humidifyAwaySetPoint() const;
    void setHumidifyAwaySetPoint(const QString &value);
    QString humidifyVacationSetPoint() const;
    void setHumidifyVacationSetPoint(const QString &value);
    QString dehumidifyHomeSetPoint() const;
    void setDehumidifyHomeSetPoint(const QString &value);
    QString dehumidifyAwaySetPoint() const;
    void setDehumidifyAwaySetPoint(const QString &value);
    QString dehumidifyVacationSetPoint() const;
    void setDehumidifyVacationSetPoint(const QString &value);
    QString dehumidifyOvercoolHome() const;
    void setDehumidifyOvercoolHome(const QString &value);
    QString dehumidifyOvercoolAway() const;
    void setDehumidifyOvercoolAway(const QString &value);
    QString dehumidifyOvercoolVacation() const;
    void setDehumidifyOvercoolVacation(const QString &value);
    bool humidifyHomeHumidifier() const;
    void setHumidifyHomeHumidifier(bool value);
    bool humidifyAwayHumidifier() const;
    void setHumidifyAwayHumidifier(bool value);
    bool humidifyVacationHumidifier() const;
    void setHumidifyVacationHumidifier(bool value);
    QString humidifyVentilatorHome() const;
    void setHumidifyVentilatorHome(const QString &value);
    QString humidifyVentilatorAway() const;
    void setHumidifyVentilatorAway(const QString &value);
    QString humidifyVentilatorVacation() const;
    void setHumidifyVentilatorVacation(const QString &value);
    QString humidifyVentilatorSpeedHome() const;
    void setHumidifyVentilatorSpeedHome(const QString &value);
    QString humidifyVentilatorSpeedAway() const;
    void setHumidifyVentilatorSpeedAway(const QString &value);
    QString humidifyVentilatorSpeedVacation() const;
    void setHumidifyVentilatorSpeedVacation(const QString &value);
    QString dehumidifyVentilatorHome() const;
    void setDehumidifyVentilatorHome(const QString &value);
    QString dehumidifyVentilatorAway() const;
    void setDehumidifyVentilatorAway(const QString &value);
    QString dehumidifyVentilatorVacation() const;
    void setDehumidifyVentilatorVacation(const QString &value);
    QString dehumidifyVentilatorSpeedHome() const;
    void setDehumidifyVentilatorSpeedHome(const QString &value);
    QString dehumidifyVentilatorSpeedAway() const;
    void setDehumidifyVentilatorSpeedAway(const QString &value);
    QString dehumidifyVentilatorSpeedVacation() const;
    void setDehumidifyVentilatorSpeedVacation(const QString &value);

    // --- Window protection (config/windowprotect) ---------------------------
    bool windowProtectEnabled() const;
    void setWindowProtectEnabled(bool value);
    int windowProtectHumidificationTarget() const;
    void setWindowProtectHumidificationTarget(int value);
    bool windowProtectVentilator() const;
    void setWindowProtectVentilator(bool value);

    // --- Vacation -----------------------------------------------------------
    QString vacat() const;
    void setVacat(const QString &value);
    QString vacstart() const;
    void setVacstart(const QString &value);
    QString vacend() const;
    void setVacend(const QString &value);
    QString vacfan() const;
    void setVacfan(const QString &value);
    double vacmint() const;
    void setVacmint(double temp); // vacation rule: keeps vacmaxt a deadband above
    double vacmaxt() const;
    void setVacmaxt(double temp); // vacation rule: keeps vacmint a deadband below
    QList<QDomElement> vacationZones() const;
    void clearVacation();
    // Copies vacmint, vacmaxt and vacfan into an existing activity of the zone.
    void copyZoneVacationActivity(int index, const QString &targetActivity);

    // --- Utility events (config/utilityEvent) -------------------------------
    bool utilityEventEnabled() const;
    void setUtilityEventEnabled(bool value); // written "true" or "false"
    QString utilityEventPriceResp() const;
    void setUtilityEventPriceResp(const QString &value);
    QString utilityEventDemandResp() const;
    void setUtilityEventDemandResp(const QString &value);
    int utilityEventPriceLimit() const;
    void setUtilityEventPriceLimit(int value);
    double utilityEventPriceOffset() const;
    void setUtilityEventPriceOffset(double value);
    double utilityEventDemandOffset() const;
    void setUtilityEventDemandOffset(double value);
    double utilityEventPriceHtAbs() const;
    void setUtilityEventPriceHtAbs(double value);
    double utilityEventPriceClAbs() const;
    void setUtilityEventPriceClAbs(double value);
    double utilityEventDemandHtAbs() const;
    void setUtilityEventDemandHtAbs(double value);
    double utilityEventDemandClAbs() const;
    void setUtilityEventDemandClAbs(double value);
    double utilityEventMinLimit() const;
    void setUtilityEventMinLimit(double value);
    double utilityEventMaxLimit() const;
    void setUtilityEventMaxLimit(double value);
    bool utilityEventRestoreDefaults() const;
    void setUtilityEventRestoreDefaults(bool value);
    // nullopt without config/utilityEvent or for a type other than "price" or
    // "demand". Under an offset response a limit that is absent or no number
    // bounds nothing.
    std::optional<UtilityEventTemperatures> getUtilityEventTemperatures(const QString &type, double heat,
                                                                        double cool) const;

    // --- Energy -------------------------------------------------------------
    double erate() const;
    void setErate(double value);
    double grate() const;
    void setGrate(double value);
    QString fueltype() const;
    void setFueltype(const QString &value);
    QString gasunit() const;
    void setGasunit(const QString &value);
    QString heatSource() const;
    void setHeatSource(const QString &value);

    // --- Whole house (config/wholeHouse) ------------------------------------
    QString wholeHouseHoldActivity() const;
    void setWholeHouseHoldActivity(const QString &value);
    bool wholeHouseHold() const;
    void setWholeHouseHold(bool value);
    QString wholeHouseHoldTime() const;
    void setWholeHouseHoldTime(const QString &value);
    int getBacklight(const QString &activityId) const;
    void setBacklight(const QString &activityId, int value);

    // Converts the stored comfort temperatures (vacation, utility events, zone
    // activities) into "c" or "f"; nothing when cfgem already is those units.
    // Absent, empty and non-numeric values are left as they are.
    void convertTemperatures(const QString &units);

    static QString getNextFanMode(const QString &mode);
    static QString getPreviousFanMode(const QString &mode);

signals:
    void nameChanged(const QString &oldValue, const QString &newValue);
    void modeChanged(const QString &oldValue, const QString &newValue);
    void filterReminderChanged(const QString &oldValue, const QString &newValue);
    void uvReminderChanged(const QString &oldValue, const QString &newValue);
    void humidifierReminderChanged(const QString &oldValue, const QString &newValue);
    void ventilatorReminderChanged(const QString &oldValue, const QString &newValue);
    void humidifyHomeModeChanged(const QString &oldValue, const QString &newValue);
    void humidifyHomeSetPointChanged(const QString &oldValue, const QString &newValue);
    void humidifyAwaySetPointChanged(const QString &oldValue, const QString &newValue);
    void dehumidifyHomeSetPointChanged(const QString &oldValue, const QString &newValue);
    void dehumidifyAwaySetPointChanged(const QString &oldValue, const QString &newValue);
    void dehumidifyOvercoolHomeChanged(const QString &oldValue, const QString &newValue);
    void dehumidifyOvercoolAwayChanged(const QString &oldValue, const QString &newValue);

protected:
    void parseXML() override;

private:
    using Path = std::initializer_list<const char *>;

    // Element at a path of child names from the root; null when any step is missing.
    QDomElement at(Path path) const;
    // As at(), creating missing elements as last children; null without a root element.
    QDomElement ensure(Path path);
    QString textAt(Path path) const;
    bool writeText(Path path, const QString &text);
    bool writeNumber(Path path, double value);
    bool writeFlag(Path path, bool value);
    // Stores the text and returns the old one when it differs; nullopt when nothing changed.
    std::optional<QString> exchangeText(Path path, const QString &text);

    // Shortest decimal text that reads back as the same value, never "-0".
    static QString formatNumber(double value);

    static QDomElement childById(const QDomElement &parent, const char *name, const QString &id);
    static void writeNumber(QDomElement owner, const char *name, double value);

    // A set point's text as the screens show it: in units "f" whole degrees,
    // halves upward; in any other units Celsius on the half degree with one
    // decimal. A text that is not a number comes back unchanged; an empty one
    // reads "--", or as the number 0 where `emptyIsZero`.
    static QString setPointText(const QString &stored, const QString &units, bool emptyIsZero);
    // The other set point as the set-point rule sees it: its whole-degree
    // value, or NaN when it is not a number (or empty, unless empty counts 0).
    static double otherSetPoint(const QString &stored, bool emptyIsZero);

    QDomElement zone(int index) const;
    QDomElement zoneActivity(int index, const QString &activity) const;
    QDomElement zoneDay(int index, const QString &day) const;
    QDomElement zonePeriod(int index, const QString &day, const QString &activity) const;

    // The limit the heat (cool) setters use: maxhtsp (minclsp), or 90 (50)
    // when the element is absent, empty or not a number.
    double heatLimit() const;
    double coolLimit() const;
    // The set-point rule of holds and periods on the htsp/clsp of `owner`;
    // `emptyOtherIsZero` tells how an empty other set point counts.
    void onUnitGrid(double &temp, double &db, double &lim) const;
    void applyHeatSetPoint(QDomElement owner, double temp, bool emptyOtherIsZero);
    void applyCoolSetPoint(QDomElement owner, double temp, bool emptyOtherIsZero);

    std::optional<ModelData> profileModelData(const char *present, const char *model,
                                              const char *serial, const char *version) const;
};
