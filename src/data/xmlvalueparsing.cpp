#include "xmlvalueparsing.h"

bool XmlValueParsing::getBoolean(const QString &value)
{
    if (value.isNull())
        return false;
    return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || value.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0;
}
