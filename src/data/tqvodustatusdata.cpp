/*
 * Reads each field of the outdoor unit's status afresh from the elements under the root, handing
 * back the text unchanged.
 */
#include "tqvodustatusdata.h"

TQVOduStatusData::TQVOduStatusData(const QString &text, QObject *parent) : TQVData(text, parent) { }

QString TQVOduStatusData::oduType() const
{
    return childText(QStringLiteral("odutype"));
}

QString TQVOduStatusData::opStat() const
{
    return childText(QStringLiteral("opstat"));
}

QString TQVOduStatusData::opMode() const
{
    return childText(QStringLiteral("opmode"));
}
