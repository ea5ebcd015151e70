#include "views/setup/tqvsoundsview.h"

#include "data/model.h"
#include "data/tqvsystemdata.h"

namespace views {

TQVSoundsView::TQVSoundsView(QObject *parent)
    : TQVModalBackView(parent), m_typeGroup(new RadioGroup(this)), m_volumeGroup(new RadioGroup(this))
{
    setTitle(QStringLiteral("Sounds"));
    m_typeGroup->setChoices({
            { QStringLiteral("offButton"), Model::text(QT_TRID_NOOP("off")), TQVSystemData::SOUND_TYPE_OFF },
            //% "Beep"
            //: Sound type choice: a beep at every touch
            { QStringLiteral("beepButton"), Model::text(QT_TRID_NOOP("sounds.beep")), TQVSystemData::SOUND_TYPE_BEEP },
            //% "Click"
            //: Sound type choice: the first click sound
            { QStringLiteral("click1Button"), Model::text(QT_TRID_NOOP("sounds.click1")),
              TQVSystemData::SOUND_TYPE_CLICK1 },
            //% "Click 2"
            //: Sound type choice: the second click sound
            { QStringLiteral("click2Button"), Model::text(QT_TRID_NOOP("sounds.click2")),
              TQVSystemData::SOUND_TYPE_CLICK2 },
    });
    m_volumeGroup->setChoices({
            { QStringLiteral("lowButton"), Model::text(QT_TRID_NOOP("low")), TQVSystemData::SOUND_VOLUME_LOW },
            { QStringLiteral("medButton"), Model::text(QT_TRID_NOOP("med")), TQVSystemData::SOUND_VOLUME_MED },
            { QStringLiteral("highButton"), Model::text(QT_TRID_NOOP("high")), TQVSystemData::SOUND_VOLUME_HIGH },
    });
    for (RadioGroup *group : { m_typeGroup, m_volumeGroup })
        connect(group, &RadioGroup::change, this, [this, group] { radioGroupChangeHandler(group); });
}

QString TQVSoundsView::typeCaption() const
{
    //% "Sound"
    //: Caption of the sound type choices
    return Model::text(QT_TRID_NOOP("sounds.type"));
}

QString TQVSoundsView::volumeCaption() const
{
    //% "Volume"
    //: Caption of the beep volume choices
    return Model::text(QT_TRID_NOOP("sounds.volume"));
}

AnalyticsViewData TQVSoundsView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Sounds"));
}

void TQVSoundsView::init()
{
    TQVModalBackView::init();
    setBackButtonLabel(Model::text(QT_TRID_NOOP("back")).toUpper());
}

void TQVSoundsView::update()
{
    TQVModalBackView::update();
    const TQVSystemDataPtr system = Model::systemData;
    const QString type = system ? system->soundType() : QString();
    m_volumeGroup->selectValue(system ? system->volume() : QString());
    m_typeGroup->selectValue(type);
    // Only the beep has a volume; the other types hide the choices in place.
    const bool volumeShown = type != TQVSystemData::SOUND_TYPE_OFF && type != TQVSystemData::SOUND_TYPE_CLICK1
            && type != TQVSystemData::SOUND_TYPE_CLICK2;
    for (const RadioGroup::Choice &choice : m_volumeGroup->choices())
        m_volumeGroup->setShown(choice.name, volumeShown);
}

void TQVSoundsView::radioGroupChangeHandler(RadioGroup *group)
{
    setViewHasChanges(true);
    // Quietly: the volume group's own change handler must not run again.
    if (group == m_typeGroup && m_typeGroup->selectedValue() == TQVSystemData::SOUND_TYPE_BEEP)
        m_volumeGroup->selectValue(TQVSystemData::SOUND_VOLUME_LOW);
    updateModel();
    update();
}

void TQVSoundsView::updateModel()
{
    const TQVSystemDataPtr system = Model::systemData;
    if (!system)
        return;
    if (m_volumeGroup->selectedIndex() >= 0)
        system->setVolume(m_volumeGroup->selectedValue().toString());
    if (m_typeGroup->selectedIndex() >= 0)
        system->setSoundType(m_typeGroup->selectedValue().toString());
}

} // namespace views
