/*
 * Edits one period of a day group by writing each step straight into the shared Model::systemData
 * and then rebuilding the display from it. init() reads the selection and fills the steppers.
 * Every control's change signal ends in update(), which takes over the chosen period, puts the
 * steppers on the record's values and works out the labels. The value handlers write under
 * m_period, so update() has to run after a change of period before a value is written.
 */
#include "views/schedule/tqvscheduleeditview.h"

#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "views/schedule/scheduledaygroups.h"
#include "views/schedule/tqvschedulestatusview.h"

#include <algorithm>

namespace views {

using namespace SchedulePeriods;

TQVScheduleEditView::TQVScheduleEditView(QObject *parent)
    : TQVModalView(parent),
      m_editGroup(new RadioGroup(this)),
      m_editor0(new TQVSetPointEditor(this)),
      m_editor1(new TQVSetPointEditor(this)),
      m_editor2(new TQVTempSetPointEditor(this)),
      m_editor3(new TQVTempSetPointEditor(this))
{
    setTitle(QString());
    // A start time stepped past 23:45 to 00:00 would be read as early today
    // and stored at the previous period's start plus 15 minutes; set points
    // stop at the ends of their lists as well. The period goes round.
    m_editor1->setWrapValues(false);
    m_editor2->setWrapValues(false);
    m_editor3->setWrapValues(false);

    // The last number of each choice is also the index update() uses in m_editorVisible, so the
    // numbers have to follow the order of m_editor0 to m_editor3.
    m_editGroup->setChoices({
            //: Schedule editor choice: step the period being edited
            //% "Period"
            { EDITOR_BUTTON_PERIOD, Model::text(QT_TRID_NOOP("schedule.period")), 0 },
            { EDITOR_BUTTON_START, Model::text(QT_TRID_NOOP("schedule.start")), 1 },
            { EDITOR_BUTTON_HEAT, Model::text(QT_TRID_NOOP("heat")), 2 },
            { EDITOR_BUTTON_COOL, Model::text(QT_TRID_NOOP("cool")), 3 },
    });
    connectControls();
}

void TQVScheduleEditView::connectControls()
{
    connect(m_editor0, &TQVSetPointEditor::change, this, &TQVScheduleEditView::activityChangeHandler);
    connect(m_editor1, &TQVSetPointEditor::change, this, &TQVScheduleEditView::timeEditorChangeHandler);
    connect(m_editor2, &TQVSetPointEditor::change, this, &TQVScheduleEditView::heatEditorChangeHandler);
    connect(m_editor3, &TQVSetPointEditor::change, this, &TQVScheduleEditView::coolEditorChangeHandler);
    connect(m_editGroup, &RadioGroup::change, this, &TQVScheduleEditView::radioGroupChangeHandler);
}

AnalyticsViewData TQVScheduleEditView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Schedule Edit"));
}

QString TQVScheduleEditView::rowBackgroundSource() const
{
    return TQVScheduleStatusView::ROW_BACKGROUND_SOURCE;
}

bool TQVScheduleEditView::compareArrayValues(const QStringList &list)
{
    // The namespace has to be named: inside the class the plain name finds this member first, and
    // the call would repeat itself without end.
    return SchedulePeriods::compareArrayValues(list);
}

void TQVScheduleEditView::init()
{
    TQVModalView::init();
    setBackButtonLabel(QStringLiteral("CANCEL"));
    setDoneButtonLabel(QStringLiteral("SAVE"));

    const ScheduleSelection selection = ScheduleSelection::read(data());
    m_mode = selection.mode;
    m_zoneIndex = selection.zoneIndex;
    m_dayIndex = selection.dayIndex;

    initDataProviders();
    // Value 0 is the period choice, so the next update() shows the period stepper first.
    m_editGroup->selectValue(0);

    const TQVSystemData *system = Model::systemData.data();
    m_zoneLabelVisible = system && system->zoningEnabled();
    // The flag is true only when there is a record, so it also guards the use of system here.
    m_zoneLabel = m_zoneLabelVisible ? system->getZoneName(m_zoneIndex) + QLatin1Char(' ') : QString();

    m_editLabel = ScheduleDayGroups::group(m_mode, m_dayIndex).editLabel;

    const QString type = system ? system->cfgtype() : QString();
    // Decided by exclusion: only TYPE_COOL hides heat and only TYPE_HEAT hides cool, so a system
    // of another type shows both. The radio choices follow the same flags, so a hidden value
    // offers no choice for its stepper.
    m_heatLabelVisible = type != TQVSystemData::TYPE_COOL;
    m_coolLabelVisible = type != TQVSystemData::TYPE_HEAT;
    m_editGroup->setShown(EDITOR_BUTTON_HEAT, m_heatLabelVisible);
    m_editGroup->setShown(EDITOR_BUTTON_COOL, m_coolLabelVisible);
}

void TQVScheduleEditView::initDataProviders()
{
    // The first text is what the stepper shows; the second is the period id that update() puts
    // into m_period and that the record is read and written with.
    m_editor0->setDataProvider({
            { QStringLiteral("Wake"), QStringLiteral("1") },
            { QStringLiteral("Day"), QStringLiteral("2") },
            { QStringLiteral("Eve"), QStringLiteral("3") },
            { QStringLiteral("Sleep"), QStringLiteral("4") },
    });
    m_editor1->setDataProvider(Model::getSetPointTimeOptions());
    m_editor2->setDataProvider(Model::getSetPointTempOptions());
    m_editor3->setDataProvider(Model::getSetPointTempOptions());
}

void TQVScheduleEditView::hideAllEditors()
{
    std::fill(std::begin(m_editorVisible), std::end(m_editorVisible), false);
}

void TQVScheduleEditView::update()
{
    TQVModalView::update();

    hideAllEditors();
    // A selected value that is not a number becomes 0, the period stepper; the range check keeps
    // other values from indexing outside the array.
    const int shown = m_editGroup->selectedValue().toInt();
    if (shown >= 0 && shown < EDITORS)
        m_editorVisible[shown] = true;

    // The order from here on matters: the period comes first because the steppers' values are
    // looked up by it, and the steppers come before the labels, which borrow their texts.
    const QVariant chosen = m_editor0->selectedValue();
    m_period = chosen.isValid() ? chosen.toString() : QStringLiteral("1");

    const ScheduleDayGroup &group = ScheduleDayGroups::group(m_mode, m_dayIndex);
    const TQVSystemData *system = Model::systemData.data();
    const QString units = system ? system->cfgem() : TQVSystemData::UNITS_F;
    // startTime() needs its namespace because the member of the same name hides it; the set point
    // functions have no such member.
    if (system) {
        // A value off a stepper's list leaves it where it stands.
        m_editor1->setSelectedValue(SchedulePeriods::startTime(*system, m_zoneIndex, group.stepperDay, m_period));
        m_editor2->setSelectedValue(heatSetPoint(*system, m_zoneIndex, group.stepperDay, m_period, units));
        m_editor3->setSelectedValue(coolSetPoint(*system, m_zoneIndex, group.stepperDay, m_period, units));
    }

    // Without a record the lists stay empty, and commonValue() then turns each of them into its
    // placeholder.
    const Values values = system ? read(*system, m_zoneIndex, group.days, m_period, units) : Values();
    m_startTimes = values.startTimes;
    m_heatTemps = values.heatTemps;
    m_coolTemps = values.coolTemps;
    // The steppers stand on one day's values, while these cover the whole group. With one day at
    // 06:00 and another at 08:00 the common value is "--:--", yet a stepper whose day has 06:00
    // stands there, and its next step hands the same new time to both days.
    m_startTime = commonValue(m_startTimes, NO_TIME);
    m_heatTemp = commonValue(m_heatTemps, NO_VALUE);
    m_coolTemp = commonValue(m_coolTemps, NO_VALUE);

    m_activityLabel = m_editor0->selectedLabel();
    // The stepper's own label where it stands on the group's value (a time in
    // the system's format, a set point with its degree sign), else the value.
    m_startTimeLabel = m_startTime == m_editor1->selectedValue().toString() ? m_editor1->selectedLabel() : m_startTime;
    m_heatLabel = TQVSetPointEditor::looselyEqual(m_editor2->selectedValue(), m_heatTemp) ? m_editor2->selectedLabel()
                                                                                          : m_heatTemp;
    m_coolLabel = TQVSetPointEditor::looselyEqual(m_editor3->selectedValue(), m_coolTemp) ? m_editor3->selectedLabel()
                                                                                          : m_coolTemp;
    emit displayChanged();
}

void TQVScheduleEditView::activityChangeHandler()
{
    update();
}

void TQVScheduleEditView::radioGroupChangeHandler()
{
    update();
}

void TQVScheduleEditView::timeEditorChangeHandler()
{
    setViewHasChanges(true);
    const QVariant value = m_editor1->selectedValue();
    if (Model::systemData && value.isValid()) {
        for (const QString &day : ScheduleDayGroups::group(m_mode, m_dayIndex).days)
            Model::systemData->setZoneDayActivityTime(m_zoneIndex, day, m_period, value.toString());
    }
    // Reads the record back, since it may hold another time than the one handed over; stepper and
    // label then show what was stored.
    update();
}

void TQVScheduleEditView::heatEditorChangeHandler()
{
    writeSetPoint(m_editor2->selectedValue(), true);
}

void TQVScheduleEditView::coolEditorChangeHandler()
{
    writeSetPoint(m_editor3->selectedValue(), false);
}

// Serves both set point steppers, with heat choosing the setter. An invalid value writes nothing,
// but the display is still refreshed.
void TQVScheduleEditView::writeSetPoint(const QVariant &value, bool heat)
{
    setViewHasChanges(true);
    TQVSystemData *system = Model::systemData.data();
    if (system && value.isValid()) {
        // For example, 21.5 °C is 70.7 °F and is stored as 70.6875, which is about 21.49 °C and
        // rounds to 21.5 again. In other units the value goes in as it stands.
        double temp = value.toDouble();
        // Set in Celsius: stored to the nearest 1/16 °F, so it reads back as set.
        if (system->cfgem() == TQVSystemData::UNITS_C)
            temp = Model::convertCToF(temp, 0.0625);
        for (const QString &day : ScheduleDayGroups::group(m_mode, m_dayIndex).days) {
            if (heat)
                system->setZoneDayActivityHeatSetPoint(m_zoneIndex, day, m_period, temp);
            else
                system->setZoneDayActivityCoolSetPoint(m_zoneIndex, day, m_period, temp);
        }
    }
    update();
}

} // namespace views
