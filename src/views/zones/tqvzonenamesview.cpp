/*
 * Lists the zones in use and opens the name editor for the one tapped. update() rebuilds the rows
 * from the live system data, and navClickHandler() accepts only zones found in those rows.
 */
#include "views/zones/tqvzonenamesview.h"

#include "data/model.h"
#include "data/tqvsystemdata.h"

namespace views {

TQVZoneNamesView::TQVZoneNamesView(QObject *parent)
    : TQVView(parent), m_zoneLabels(new RowListModel({ "name", "zone", "label" }, this))
{
    setTitle(QStringLiteral("Zone Names"));
}

AnalyticsViewData TQVZoneNamesView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Zone Names"));
}

void TQVZoneNamesView::update()
{
    TQVView::update();
    QList<QVariantMap> labels;
    if (const TQVSystemDataPtr system = Model::systemData) {
        const double used = system->zonesUsed();
        // Both bounds apply: a count of 3 gives rows 1 to 3, a count of 9 stops at MAX_ZONES.
        for (int n = 1; n <= MAX_ZONES && n <= used; ++n)
            labels.append({ { "name", QStringLiteral("zone%1Label").arg(n) },
                            { "zone", n },
                            { "label", system->getZoneName(n) } });
    }
    // Runs without system data too, so old rows do not stay on the screen.
    m_zoneLabels->setRows(labels);
}

void TQVZoneNamesView::navClickHandler(int zone)
{
    for (const QVariantMap &label : m_zoneLabels->rows()) {
        if (label.value(QStringLiteral("zone")).toInt() == zone) {
            pushView(ZONE_NAME_EDIT_VIEW, ScreenData::create({ { INDEX_FIELD, zone } }));
            return;
        }
    }
}

} // namespace views
