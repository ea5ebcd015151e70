/*
 * Reads the indoor unit's type on demand from the tree that TQVData keeps, caching nothing.
 */
#include "tqviduconfigdata.h"

TQVIduConfigData::TQVIduConfigData(const QString &text, QObject *parent) : TQVData(text, parent) { }

TQVIduConfigData::TQVIduConfigData(const TQVDataPtr &result, QObject *parent) : TQVData(result, parent) { }

QString TQVIduConfigData::iduType() const
{
    return childText(QStringLiteral("idutype"));
}
