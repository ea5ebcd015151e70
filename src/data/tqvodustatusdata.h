/*
 * Describes the outdoor unit's status record together with the texts its fields are compared with.
 * The getters return plain strings taken from the document and check them against nothing, so
 * callers must be ready for an empty text or one that matches no constant here.
 */
#pragma once

#include "tqvdata.h"

#include <QString>

// The record of the outdoor unit's status document. Readers take the
// elements directly under the root; the record writes nothing.
class TQVOduStatusData : public TQVData
{
    Q_OBJECT
public:
    // String comparison is case-sensitive, so these spellings have to stay exactly as the document
    // writes them.
    static inline const QString TYPE_NONE = QStringLiteral("none");
    static inline const QString TYPE_AC1STGNONCOMM = QStringLiteral("ac1stgnoncomm");
    static inline const QString TYPE_AC1STGKESTRIN = QStringLiteral("ac1stgkestrin");
    static inline const QString TYPE_AC2STGNONCOMM = QStringLiteral("ac2stgnoncomm");
    static inline const QString TYPE_AC2STGKESTRIN = QStringLiteral("ac2stgkestrin");
    // This value, VERDALUNEAC, HP2STGTRELK and VERDALUNEHP have no counterpart in the list of
    // TQVOduConfigData.
    static inline const QString TYPE_AC2STGTRELK = QStringLiteral("ac2stgtrelk");
    static inline const QString TYPE_VERDALUNEAC = QStringLiteral("verdaluneac");
    static inline const QString TYPE_VALDORAC = QStringLiteral("valdorac");
    static inline const QString TYPE_HP1STGNONCOMM = QStringLiteral("hp1stgnoncomm");
    static inline const QString TYPE_HP1STGKESTRIN = QStringLiteral("hp1stgkestrin");
    static inline const QString TYPE_HP2STGNONCOMM = QStringLiteral("hp2stgnoncomm");
    static inline const QString TYPE_HP2STGKESTRIN = QStringLiteral("hp2stgkestrin");
    static inline const QString TYPE_HP2STGTRELK = QStringLiteral("hp2stgtrelk");
    static inline const QString TYPE_VERDALUNEHP = QStringLiteral("verdalunehp");
    static inline const QString TYPE_VALDORHP = QStringLiteral("valdorhp");

    // MODE_OFF and STATUS_OFF hold the same text, so comparing a field with the wrong group still
    // compiles and can match.
    static inline const QString MODE_OFF = QStringLiteral("off");
    static inline const QString MODE_HEATING = QStringLiteral("heating");
    static inline const QString MODE_COOLING = QStringLiteral("cooling");

    static inline const QString STATUS_OFF = QStringLiteral("off");
    static inline const QString STATUS_ON = QStringLiteral("on");
    // The stage texts contain a blank before the digit, which is part of the value.
    static inline const QString STATUS_STAGE1 = QStringLiteral("stage 1");
    static inline const QString STATUS_STAGE2 = QStringLiteral("stage 2");
    static inline const QString STATUS_STAGE3 = QStringLiteral("stage 3");
    static inline const QString STATUS_STAGE4 = QStringLiteral("stage 4");
    static inline const QString STATUS_STAGE5 = QStringLiteral("stage 5");
    static inline const QString STATUS_DEHUMIDIFY = QStringLiteral("dehumidify");
    static inline const QString STATUS_DEFROST = QStringLiteral("defrost");

    explicit TQVOduStatusData(const QString &text = QString(), QObject *parent = nullptr);

    QString oduType() const;
    QString opStat() const;
    QString opMode() const;
};
