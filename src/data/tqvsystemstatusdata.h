#pragma once

#include "tqvdata.h"

#include <QDomElement>
#include <QList>
#include <QString>

// The record of one system's status document: what the thermostat last
// reported about its zones, the indoor humidity, the outdoor temperature, the
// program day and the reminder levels. Every reader looks its value up in the
// tree when called, by its path from the root `status`; an absent element
// reads as the empty text, and a record without a tree reads as if every
// element were absent.
class TQVSystemStatusData : public TQVData
{
    Q_OBJECT
public:
    static constexpr int VALID_DURATION = 120000; // milliseconds

    static inline const QString STATUS_OFF = QStringLiteral("off");
    static inline const QString STATUS_HEAT = QStringLiteral("heat");
    static inline const QString STATUS_COOL = QStringLiteral("cool");
    static inline const QString STATUS_DEHUMIDIFY = QStringLiteral("dehumidify");
    static inline const QString STATUS_HPHEAT = QStringLiteral("hpheat");
    static inline const QString STATUS_HPELECTHEAT = QStringLiteral("hpelectheat");
    static inline const QString STATUS_GASHEAT = QStringLiteral("gasheat");
    static inline const QString STATUS_ELECHEAT = QStringLiteral("elecheat");
    static inline const QString STATUS_HYDRONIC = QStringLiteral("hydronic");
    static inline const QString STATUS_HPGAS = QStringLiteral("hpgas");
    static inline const QString STATUS_HPHYDRONIC = QStringLiteral("hphydronic");
    static inline const QString HUMIDIFIER_STATUS_ON = QStringLiteral("on");
    static inline const QString HUMIDIFIER_STATUS_OFF = QStringLiteral("off");

    // The outcome of the stale test.
    enum class Expiry {
        Fresh,               // no response time, or within VALID_DURATION of `timestamp`
        Expired,             // the response time lies more than VALID_DURATION after it
        UnreadableTimestamp, // there is a response time but `timestamp` is no W3C date-time
    };
    Q_ENUM(Expiry)

    explicit TQVSystemStatusData(const QString &text = QString(), QObject *parent = nullptr);
    // The record of a request's result, sharing its text and tree (no second parse).
    explicit TQVSystemStatusData(const TQVDataPtr &result, QObject *parent = nullptr);

    // Zones are chosen by the number their `id` attribute reads as ("01" is
    // zone 1); a zone without a numeric id matches no index.

    // The zone's room temperature, whole degrees for units "f", else Celsius
    // with one decimal; "--" when absent or empty.
    QString getZoneTemp(int index, const QString &units = QStringLiteral("f")) const;
    // The outdoor temperature, as getZoneTemp but in Celsius half degrees.
    QString getOat(const QString &units = QStringLiteral("f")) const;
    QString oat() const;
    QString getZoneDamper(int index) const;          // "--" when absent or empty
    QString getHumidity() const;                     // the system's `rh`; "--" when absent or empty
    bool getZoneHeatIcon(int index) const;           // exactly "on"
    bool getZoneCoolIcon(int index) const;
    bool getZoneFanIcon(int index) const;
    QString day() const;                             // "0" when absent or empty
    QString getZoneCurrentActivity(int index) const; // "0" when absent or empty
    QString filterLevel() const;
    // 0 when absent or empty, NaN when the text is no number.
    double serviceReminderLevel() const;
    QList<QDomElement> zones() const;
    QString lat() const;
    QString timestamp() const;
    // Replaces the text of `timestamp`, adding the element at the end of the
    // root when absent; does nothing on a record without a root element.
    void setTimestamp(const QString &timestamp);

    QString getZoneHold(int index) const;
    QString getZoneHoldTime(int index) const;
    QString getZoneHumidity(int index) const; // "--" when absent or empty
    QString uvLevel() const;
    QString ventLevel() const;
    QString humLevel() const;
    QList<QDomElement> enabledZones() const; // zones whose `enabled` is exactly "on"
    bool vacatRunning() const;               // exactly "on"
    QString mode() const;
    QString humidifierState() const;

    // Compares the response time with `timestamp`; an unreadable `timestamp`
    // is reported, never taken as fresh or stale.
    [[nodiscard]] Expiry expired() const;

private:
    // The temperature text of an element's text: "--" for the empty text, a
    // number rounded for "f" or converted to Celsius at the step for any other
    // units, any other text unchanged.
    static QString temperatureText(const QString &text, const QString &units, double step);
    QDomElement zone(int index) const;
    QString zoneText(int index, const QString &name) const;
};
