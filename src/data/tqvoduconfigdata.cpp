#include "tqvoduconfigdata.h"

TQVOduConfigData::TQVOduConfigData(const QString &text, QObject *parent) : TQVData(text, parent) { }

QString TQVOduConfigData::oduType() const
{
    return TQVXml::text(root().firstChildElement(QStringLiteral("odutype")));
}
