/*
 * Reads the indoor unit's type, state and airflow from the tree on each call, caching nothing.
 */
#include "tqvidustatusdata.h"

#include "xmlvalueparsing.h"

TQVIduStatusData::TQVIduStatusData(const QString &text, QObject *parent) : TQVData(text, parent) { }

TQVIduStatusData::TQVIduStatusData(const TQVDataPtr &result, QObject *parent) : TQVData(result, parent) { }

QString TQVIduStatusData::iduType() const
{
    return childText(QStringLiteral("idutype"));
}

QString TQVIduStatusData::opStat() const
{
    return childText(QStringLiteral("opstat"));
}

int TQVIduStatusData::iduCfm() const
{
    // A text such as "350 cfm" gives 350, an absent element 0.
    return XmlValueParsing::readLeadingInteger(childText(QStringLiteral("iducfm")));
}
