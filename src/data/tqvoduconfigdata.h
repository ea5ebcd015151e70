#pragma once

#include "tqvdata.h"

#include <QString>

// The record of the outdoor unit's configuration document (root `odu_config`).
// Only the unit type is read; the record writes nothing.
class TQVOduConfigData : public TQVData
{
    Q_OBJECT
public:
    static inline const QString TYPE_NONE = QStringLiteral("none");
    static inline const QString TYPE_AC1STGNONCOMM = QStringLiteral("ac1stgnoncomm");
    static inline const QString TYPE_AC1STGKESTRIN = QStringLiteral("ac1stgkestrin");
    static inline const QString TYPE_AC2STGNONCOMM = QStringLiteral("ac2stgnoncomm");
    static inline const QString TYPE_AC2STGKESTRIN = QStringLiteral("ac2stgkestrin");
    static inline const QString TYPE_VALDORAC = QStringLiteral("valdorac");
    static inline const QString TYPE_HP1STGNONCOMM = QStringLiteral("hp1stgnoncomm");
    static inline const QString TYPE_HP1STGKESTRIN = QStringLiteral("hp1stgkestrin");
    static inline const QString TYPE_HP2STGNONCOMM = QStringLiteral("hp2stgnoncomm");
    static inline const QString TYPE_HP2STGKESTRIN = QStringLiteral("hp2stgkestrin");
    static inline const QString TYPE_VALDORHP = QStringLiteral("valdorhp");

    explicit TQVOduConfigData(const QString &text = QString(), QObject *parent = nullptr);
    // The record of a request's result, sharing its text and tree (no second parse).
    explicit TQVOduConfigData(const TQVDataPtr &result, QObject *parent = nullptr);

    // The text of `odutype` under the root; empty when absent.
    QString oduType() const;
};
