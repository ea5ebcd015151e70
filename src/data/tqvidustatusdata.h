#pragma once

#include "tqvdata.h"

#include <QString>

// The record of the indoor unit's status document (root `idu_status`).
// Readers take the elements directly under the root; the record writes nothing.
class TQVIduStatusData : public TQVData
{
    Q_OBJECT
public:
    static inline const QString TYPE_UNKNOWN = QStringLiteral("unknown");
    static inline const QString TYPE_FURNACEMODULATING = QStringLiteral("furnacemodulating");
    static inline const QString TYPE_FURNACE1STG = QStringLiteral("furnace1stg");
    static inline const QString TYPE_FURNACE2STG = QStringLiteral("furnace2stg");
    static inline const QString TYPE_FANCOILELECTRIC = QStringLiteral("fancoilelectric");
    static inline const QString TYPE_FANCOILNOHEATER = QStringLiteral("fancoilnoheater");
    static inline const QString TYPE_FANCOILNONCOMMNOHEATER = QStringLiteral("fancoilnoncommnoheater");

    static inline const QString STATUS_OFF = QStringLiteral("off");
    static inline const QString STATUS_ON = QStringLiteral("on");
    static inline const QString STATUS_LOW = QStringLiteral("low");
    static inline const QString STATUS_MED = QStringLiteral("med");
    static inline const QString STATUS_HIGH = QStringLiteral("high");

    // Airflow (cubic feet per minute) from which the indoor fan counts as running.
    static constexpr int FAN_ON_CFM_THRESHOLD = 10;

    explicit TQVIduStatusData(const QString &text = QString(), QObject *parent = nullptr);
    // The record of a request's result, sharing its text and tree (no second parse).
    explicit TQVIduStatusData(const TQVDataPtr &result, QObject *parent = nullptr);

    QString iduType() const;
    QString opStat() const;
    // The whole number that `iducfm` begins with (blanks before it skipped,
    // an optional sign, the digits up to the first other character); 0 when
    // the text does not begin with a number. Values beyond the 32-bit range
    // are held at its ends.
    int iduCfm() const;
};
