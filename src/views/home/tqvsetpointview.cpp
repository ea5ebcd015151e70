#include "views/home/tqvsetpointview.h"

#include "data/model.h"
#include "data/tqvsystemdata.h"

#include <QDomElement>

#include <cmath>

namespace views {

namespace {

// The schedule's set point as a number, or nothing when it is absent, empty
// or unreadable (the record's getter reads an absent one as 0).
std::optional<double> scheduleSetPoint(const QDomElement &period, const char *name, const QString &text)
{
    if (period.firstChildElement(QLatin1String(name)).text().trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

TQVSetpointView::TQVSetpointView(QObject *parent)
    : TQVModalView(parent),
      m_tempEditor(new TQVTempSetPointEditor(this)),
      m_holdEditor(new TQVSetPointEditor(this))
{
    setTitle(QString());
    // One press past the last temperature stays there; the hold time runs
    // on past midnight into the next day's times.
    m_tempEditor->setWrapValues(false);
    m_holdEditor->setWrapValues(true);
    connect(m_tempEditor, &TQVSetPointEditor::change, this, &TQVSetpointView::tempEditorChangeHandler);
    connect(m_holdEditor, &TQVSetPointEditor::change, this, &TQVSetpointView::timeEditorChangeHandler);
}

std::pair<double, double> TQVSetpointView::startingHoldSetPoints(const TQVSystemData &system, int zone,
                                                                 const QString &day, const QString &period)
{
    const std::pair<double, double> defaults{ DEFAULT_HOLD_HEAT, DEFAULT_HOLD_COOL };
    if (day == u"0" || period == u"0")
        return defaults;
    const QDomElement element = system.getZoneScheduleDayPeriod(zone, day, period.toInt());
    const std::optional<double> heat =
            scheduleSetPoint(element, "htsp", system.getZoneDayActivityHeatSetPoint(zone, day, period));
    const std::optional<double> cool =
            scheduleSetPoint(element, "clsp", system.getZoneDayActivityCoolSetPoint(zone, day, period));
    if (!heat || !cool)
        return defaults;
    return { *heat, *cool };
}

QString TQVSetpointView::tempTitleText() const
{
    return m_cool ? QStringLiteral("Cool to: ") : QStringLiteral("Heat to: ");
}

AnalyticsViewData TQVSetpointView::getAnalyticsData() const
{
    return AnalyticsViewData(m_cool ? QStringLiteral("Cooling Setpoints") : QStringLiteral("Heating Setpoints"));
}

void TQVSetpointView::init()
{
    // The restore copy is taken here, before the hold below changes the record.
    TQVModalView::init();

    const ScreenDataPtr screenData = data();
    m_cool = !(screenData && screenData->value(QStringLiteral("mode")).toString() == TQVSystemData::MODE_HEAT);

    const TQVSystemDataPtr system = Model::systemData;
    const int zone = Model::zoneIndex();
    if (!system || !system->programmingEnabled()) {
        m_holdControlsVisible = false;
    } else if (system->getZoneHold(zone) == TQVSystemData::HOLD_ON) {
        // A hold without a readable end time shows no time editor.
        m_holdDate = holdDateFrom(system->getZoneHoldTime(zone));
        m_holdControlsVisible = m_holdDate.isValid();
    } else {
        startHold(*system, zone);
    }

    m_tempEditor->setDataProvider(Model::getSetPointTempOptions());
    m_holdEditor->setDataProvider(Model::getSetPointTimeOptions());
    emit displayChanged();
}

void TQVSetpointView::startHold(TQVSystemData &system, int zone)
{
    m_holdControlsVisible = true;
    setViewHasChanges(true);
    m_holdDate = Model::roundTime(Model::now().addMSecs(HOLD_DURATION));
    system.setZoneHold(zone, TQVSystemData::HOLD_ON);
    system.setZoneHoldTime(zone, Model::getMilitaryTime(m_holdDate));
    const auto [heat, cool] =
            startingHoldSetPoints(system, zone, Model::getCurrentDay(), Model::getZoneCurrentActivity(zone));
    // Heat first: the cool setter's deadband rule has the last word.
    system.setZoneHoldHeatSetPoint(zone, heat);
    system.setZoneHoldCoolSetPoint(zone, cool);
}

QDateTime TQVSetpointView::holdDateFrom(const QString &time)
{
    if (time.isEmpty())
        return {};
    const QDateTime date = Model::getDateFromMilitaryTime(time);
    return date.isValid() ? Model::roundTime(date) : QDateTime();
}

void TQVSetpointView::update()
{
    if (const TQVSystemDataPtr system = Model::systemData) {
        const int zone = Model::zoneIndex();
        const QString units = system->cfgem();
        // A value outside the options matches none: the selection stays.
        m_tempEditor->setSelectedValue(m_cool ? system->getZoneHoldCoolSetPoint(zone, units)
                                              : system->getZoneHoldHeatSetPoint(zone, units));
        const QDateTime date = holdDateFrom(system->getZoneHoldTime(zone));
        if (date.isValid())
            m_holdDate = date;
    }
    m_tempLabel = m_tempEditor->selectedLabel();
    if (m_holdDate.isValid()) {
        m_holdLabel = Model::getFormattedTime(m_holdDate);
        m_holdEditor->setSelectedValue(Model::getMilitaryTime(m_holdDate));
    } else {
        m_holdLabel.clear();
    }
    emit displayChanged();
}

void TQVSetpointView::tempEditorChangeHandler()
{
    // While the send runs the record is not edited; the stepper goes back
    // to the value stored.
    if (isLoading()) {
        update();
        return;
    }
    setViewHasChanges(true);
    const TQVSystemDataPtr system = Model::systemData;
    bool ok = false;
    double value = m_tempEditor->selectedValue().toDouble(&ok);
    if (system && ok) {
        if (system->cfgem() == TQVSystemData::UNITS_C)
            value = Model::convertCToF(value, 0.0625);
        // The record applies its limits and the deadband, and may move the
        // other set point; update() then shows the value as stored.
        if (m_cool)
            system->setZoneHoldCoolSetPoint(Model::zoneIndex(), value);
        else
            system->setZoneHoldHeatSetPoint(Model::zoneIndex(), value);
    }
    update();
}

void TQVSetpointView::timeEditorChangeHandler()
{
    if (isLoading()) {
        update();
        return;
    }
    setViewHasChanges(true);
    const QVariant time = m_holdEditor->selectedValue();
    if (Model::systemData && time.isValid())
        Model::systemData->setZoneHoldTime(Model::zoneIndex(), time.toString());
    update();
}

} // namespace views
