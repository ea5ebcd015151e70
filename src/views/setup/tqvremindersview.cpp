#include "views/setup/tqvremindersview.h"

#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "data/tqvsystemstatusdata.h"

#include <cmath>

namespace views {

TQVRemindersView::TQVRemindersView(QObject *parent) : TQVView(parent)
{
    setTitle(QStringLiteral("Reminders"));
}

QString TQVRemindersView::filterHeading() const
{
    //% "Filter Usage:"
    //: Heading of the reminder line with the hours the air filter has run
    return Model::text(QT_TRID_NOOP("reminders.filter"));
}

QString TQVRemindersView::serviceHeading() const
{
    //% "Next Service In:"
    //: Heading of the reminder line with the days left to the next service
    return Model::text(QT_TRID_NOOP("reminders.service"));
}

AnalyticsViewData TQVRemindersView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Reminders"));
}

void TQVRemindersView::update()
{
    TQVView::update();
    const TQVSystemStatusDataPtr status = Model::systemStatusData;
    m_valueLabel = (status ? status->filterLevel() : QString()) + QStringLiteral(" Hrs");
    m_serviceReminderVisible = Model::systemData && Model::systemData->serviceReminderEnabled();
    // An unreadable level shows as unknown, never as "nan".
    const double level = status ? status->serviceReminderLevel() : 0;
    const QString days = std::isfinite(level)
            ? QString::number(level + 0.0, 'f', QLocale::FloatingPointShortest)
            : QStringLiteral("--");
    m_serviceValueLabel = days + QStringLiteral(" Days");
    emit displayChanged();
}

} // namespace views
