#include "views/setup/tqvaboutview.h"

#include "data/model.h"
#include "data/tqvsystemdata.h"

namespace views {

TQVAboutView::TQVAboutView(QObject *parent) : TQVView(parent)
{
    setTitle(QStringLiteral("About"));
}

AnalyticsViewData TQVAboutView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("About"));
}

void TQVAboutView::update()
{
    TQVView::update();
    m_copyrightLabel = Model::text(QT_TRID_NOOP("about2"));
    const TQVSystemDataPtr system = Model::systemData;
    // The system record may be null: name and firmware are then empty, and the second line keeps
    // its quotes and wording around the blanks.
    m_versionLabel = QStringLiteral("My Tarsel Application v") + services().applicationVersionLabel() + QLatin1Char('\n')
            + QLatin1Char('"') + (system ? system->name() : QString()) + QLatin1Char('"')
            + QStringLiteral(" Tarsel Thermostat Application v ") + (system ? system->firmware() : QString());
    emit displayChanged();
}

} // namespace views
