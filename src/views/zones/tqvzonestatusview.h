#pragma once

#include "views/base/tqvview.h"
#include "views/zones/rowlistmodel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace views {

// The zone status ("Zone System Status"): one row per zone in use with its
// name, room temperature and damper position, under two fixed heads, and the
// system's leaving-air temperature. Filled once, when the screen opens.
class TQVZoneStatusView : public views::TQVView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    // The two fixed heads of the list, above the zone rows.
    Q_PROPERTY(QString headingText READ headingText CONSTANT)
    Q_PROPERTY(QString columnsText READ columnsText CONSTANT)
    // The zone rows, zone 1 first; roles zone (number), name, temperature
    // ("71°F", "--°C") and damper ("Closed", "45% Open"), each a third of the
    // row. All plain text.
    Q_PROPERTY(views::RowListModel *zoneRows READ zoneRows CONSTANT)
    // The leaving-air line ("Leaving air: 22.0°C").
    Q_PROPERTY(QString latText READ latText NOTIFY displayChanged)

public:
    explicit TQVZoneStatusView(QObject *parent = nullptr);

    QString headingText() const;
    QString columnsText() const;
    RowListModel *zoneRows() const { return m_zoneRows; }
    QString latText() const { return m_latText; }

    // The leaving-air reading for display: the decimal number at the start
    // of lat (in degrees Fahrenheit) in the units ("f" or "c", any letter
    // case), followed by the units' title; the blank number when lat does
    // not begin with a number.
    static QString getLatDisplay(const QString &lat, const QString &units);

    AnalyticsViewData getAnalyticsData() const override;

signals:
    void displayChanged();

protected:
    // The rows and the leaving-air line (the base's does nothing).
    void init() override;

private:
    RowListModel *m_zoneRows;
    QString m_latText;
};

} // namespace views
