/*
 * Looks up the outdoor unit's type in the tree at each call and keeps no copy.
 */
#include "tqvoduconfigdata.h"

TQVOduConfigData::TQVOduConfigData(const QString &text, QObject *parent) : TQVData(text, parent) { }

TQVOduConfigData::TQVOduConfigData(const TQVDataPtr &result, QObject *parent) : TQVData(result, parent) { }

QString TQVOduConfigData::oduType() const
{
    return childText(QStringLiteral("odutype"));
}
