#pragma once

#include "tqvdata.h"

#include <QString>

// The record of the indoor unit's configuration document (root `idu_config`).
// Only the unit type is read; the record writes nothing.
class TQVIduConfigData : public TQVData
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

    explicit TQVIduConfigData(const QString &text = QString(), QObject *parent = nullptr);
    // The record of a request's result, sharing its text and tree (no second parse).
    explicit TQVIduConfigData(const TQVDataPtr &result, QObject *parent = nullptr);

    // The text of `idutype` under the root; empty when absent.
    QString iduType() const;
};
