#include "views/setup/tqvserviceview.h"

#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "views/home/tqvhomeview.h"

#include <QStringList>

namespace views {

TQVServiceView::TQVServiceView(QObject *parent) : TQVView(parent)
{
    setTitle(QStringLiteral("Servicing Dealer"));
}

AnalyticsViewData TQVServiceView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Service"));
}

void TQVServiceView::update()
{
    TQVView::update();
    QStringList lines{ QStringLiteral("For Service, Call:") };
    if (const TQVSystemDataPtr system = Model::systemData)
        lines << system->dealerName() << system->dealerStreet1() << system->dealerStreet2()
              << system->dealerPhone() << system->dealerURL();
    else
        lines << QString() << QString() << QString() << QString() << QString();
    m_serviceLabel = lines.join(QLatin1Char('\n'));
    updateBrand();
    emit displayChanged();
}

void TQVServiceView::updateBrand()
{
    // The same logos as the home screen's.
    const QString brand = Model::systemData ? Model::systemData->brand() : QString();
    m_brandImage = TQVHomeView::BRAND_LOGOS.contains(brand) ? brand : QString();
}

} // namespace views
