#include "views/zones/tqvzonestatusview.h"

#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "data/tqvsystemstatusdata.h"
#include "data/xmlvalueparsing.h"

#include <cmath>

namespace views {

TQVZoneStatusView::TQVZoneStatusView(QObject *parent)
    : TQVView(parent), m_zoneRows(new RowListModel({ "zone", "name", "temperature", "damper" }, this))
{
    setTitle(QStringLiteral("Zone System Status"));
}

QString TQVZoneStatusView::headingText() const
{
    //% "Current conditions by zone"
    //: First head of the zone status list
    return Model::text(QT_TRID_NOOP("zoneStatus.heading"));
}

QString TQVZoneStatusView::columnsText() const
{
    //% "Zone / Temperature / Damper"
    //: Second head of the zone status list: what the three columns of each row show
    return Model::text(QT_TRID_NOOP("zoneStatus.columns"));
}

AnalyticsViewData TQVZoneStatusView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Zone Status"));
}

void TQVZoneStatusView::init()
{
    const TQVSystemDataPtr system = Model::systemData;
    const TQVSystemStatusDataPtr status = Model::systemStatusData;
    QList<QVariantMap> rows;
    QString units = QStringLiteral("f");
    if (system) {
        units = system->cfgem();
        // Zones 1 to zonesUsed, but no further than the zones the document
        // holds, so a wrong count cannot pile up empty rows.
        qsizetype held = 0;
        for (const QDomElement &zone : system->enabledZones())
            held += zone.isNull() ? 0 : 1;
        const double used = system->zonesUsed();
        for (int z = 1; z <= held && z <= used; ++z) {
            const QString damper = status ? status->getZoneDamper(z) : QStringLiteral("--");
            const QString temperature = status ? status->getZoneTemp(z, units) : QStringLiteral("--");
            rows.append({ { "zone", z },
                          { "name", system->getZoneName(z) },
                          { "temperature", temperature + QStringLiteral("\u00B0") + units.toUpper() },
                          { "damper", damper == QLatin1String("0") ? QStringLiteral("Closed")
                                                                  : damper + QStringLiteral("% Open") } });
        }
    }
    m_zoneRows->setRows(rows);

    // The placeholder is replaced as text: a reading holds no "%1" to misread.
    QString line = Model::text(QT_TRID_NOOP("zoneStatus.lat.format"));
    line.replace(QStringLiteral("{0}"), getLatDisplay(status ? status->lat() : QString(), units));
    if (line != m_latText) {
        m_latText = line;
        emit displayChanged();
    }
}

QString TQVZoneStatusView::getLatDisplay(const QString &lat, const QString &units)
{
    const bool fahrenheit = units.toLower() == QLatin1String("f");
    const QString title = Model::text(fahrenheit ? QStringLiteral("temperatureUnitsTitleUnitsF")
                                                 : QStringLiteral("temperatureUnitsTitleUnitsC"));
    const double value = XmlValueParsing::readLeadingDecimal(lat);
    if (!std::isfinite(value))
        return Model::text(QT_TRID_NOOP("blankNumber")) + title;
    // + 0.0 turns -0 into 0.
    if (fahrenheit)
        return QString::number(value + 0.0, 'f', QLocale::FloatingPointShortest) + title;
    const double celsius = Model::convertFToC(value, 0.5);
    const QString text = QString::number(celsius, 'f', 1);
    return (text == QLatin1String("-0.0") ? QStringLiteral("0.0") : text) + title;
}

} // namespace views
