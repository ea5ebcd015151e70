#include "views/setup/tqvwifimenuview.h"

#include "data/model.h"

namespace views {

TQVWifiMenuView::TQVWifiMenuView(QObject *parent) : TQVView(parent)
{
    setTitle(QStringLiteral("Wifi Setup"));
    //: Button of the Wi-Fi menu that opens the screen of the service's address
    //% "Service Address"
    m_changeUrlButtonLabel = Model::text(QT_TRID_NOOP("wifiMenu.changeUrl"));
}

AnalyticsViewData TQVWifiMenuView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Wifi Menu"));
}

void TQVWifiMenuView::navClickHandler()
{
    pushView(WIFI_API_URL_VIEW);
}

} // namespace views
