/*
 * Holds a screen's title and extra hit parameters as a fixed value, and converts the parameters to
 * variants for property readers.
 */
#include "analytics/analyticsviewdata.h"

AnalyticsViewData::AnalyticsViewData(const QString &title, const Parameters &parameters)
    : m_title(title.isNull() ? QStringLiteral("") : title), m_parameters(parameters)
{
}

QVariantMap AnalyticsViewData::parametersMap() const
{
    QVariantMap map;
    for (auto it = m_parameters.cbegin(); it != m_parameters.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}
