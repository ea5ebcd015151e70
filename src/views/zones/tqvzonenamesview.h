#pragma once

#include "views/base/tqvview.h"
#include "views/zones/rowlistmodel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace views {

// The zone names ("Zone Names"): the names of zones 1 to 6 that are in use;
// a tap on one opens the zone name editor for that zone. Filled each time
// the screen is shown, so it shows a name the editor has just written.
class TQVZoneNamesView : public views::TQVView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    // The labels of the zones in use, zone 1 first; roles name
    // ("zone1Label" ... "zone6Label"), zone (1 to 6) and label (the zone's
    // name, plain text). A zone above zonesUsed has no row.
    Q_PROPERTY(views::RowListModel *zoneLabels READ zoneLabels CONSTANT)

public:
    static constexpr int MAX_ZONES = 6;
    // The screen kind a tap pushes, with the data field the zone goes in.
    static inline const QString ZONE_NAME_EDIT_VIEW = QStringLiteral("TQVZoneNameEditView");
    static inline const QString INDEX_FIELD = QStringLiteral("index");

    explicit TQVZoneNamesView(QObject *parent = nullptr);

    RowListModel *zoneLabels() const { return m_zoneLabels; }

    // A tap on a zone's label (or its accessibility press), by zone number;
    // a zone without a label does nothing.
    Q_INVOKABLE void zoneClicked(int zone) { navClickHandler(zone); }

    AnalyticsViewData getAnalyticsData() const override;

protected:
    // The base's (title), then the labels.
    void update() override;
    void navClickHandler(int zone);

private:
    RowListModel *m_zoneLabels;
};

} // namespace views
