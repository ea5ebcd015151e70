#include "tqvodustatusdata.h"

TQVOduStatusData::TQVOduStatusData(const QString &text, QObject *parent) : TQVData(text, parent) { }

QString TQVOduStatusData::childText(const QString &name) const
{
    return TQVXml::text(root().firstChildElement(name));
}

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
