#include "tqviduconfigdata.h"

TQVIduConfigData::TQVIduConfigData(const QString &text, QObject *parent) : TQVData(text, parent) { }

QString TQVIduConfigData::iduType() const
{
    return TQVXml::text(root().firstChildElement(QStringLiteral("idutype")));
}
