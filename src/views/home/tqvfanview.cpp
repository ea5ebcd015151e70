/*
 * Offers the fan modes as exclusive choices and stores the pick in the live system record for the
 * selected zone. The base class receives the rows at construction and calls updateModel() on a
 * pick; update() runs the other way, reading the record back into the group. That reading also
 * undoes a pick made during loading.
 */
#include "views/home/tqvfanview.h"

#include "data/model.h"
#include "data/tqviduconfigdata.h"
#include "data/tqvsystemdata.h"

namespace views {

const QStringList TQVFanView::SPEED_IDU_TYPES = {
    TQVIduConfigData::TYPE_FANCOILELECTRIC,
    TQVIduConfigData::TYPE_FURNACEMODULATING,
    TQVIduConfigData::TYPE_FURNACE1STG,
    TQVIduConfigData::TYPE_FURNACE2STG,
};

namespace {

QList<RadioGroup::Choice> fanChoices()
{
    const auto choice = [](const QString &name, const QString &textId, const QString &fan) {
        return RadioGroup::Choice{ name, Model::text(textId), fan };
    };
    // The on choice runs the fan continuously; the home screen shows that as "on".
    return {
        choice(TQVFanView::AUTO_BUTTON, QStringLiteral("auto"), TQVSystemData::FAN_MODE_AUTO),
        choice(TQVFanView::LOW_BUTTON, QStringLiteral("low"), TQVSystemData::FAN_MODE_LOW),
        choice(TQVFanView::MED_BUTTON, QStringLiteral("med"), TQVSystemData::FAN_MODE_MED),
        choice(TQVFanView::HIGH_BUTTON, QStringLiteral("high"), TQVSystemData::FAN_MODE_HIGH),
        choice(TQVFanView::ON_BUTTON, QStringLiteral("on"), TQVSystemData::FAN_MODE_CONT),
    };
}

} // namespace

TQVFanView::TQVFanView(QObject *parent) : TQVChoiceView(fanChoices(), parent)
{
    setTitle(QStringLiteral("Select Fan Mode"));
}

AnalyticsViewData TQVFanView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Fan"));
}

void TQVFanView::update()
{
    TQVChoiceView::update();
    const TQVIduConfigDataPtr idu = Model::systemIduConfigData;
    // Without an indoor unit record the test fails and the on choice shows; a type in
    // SPEED_IDU_TYPES brings low, med and high instead.
    showContinuousFan(!(idu && SPEED_IDU_TYPES.contains(idu->iduType())));
    const TQVSystemDataPtr system = Model::systemData;
    // No system record gives an empty QVariant, so no mode is claimed as current.
    radioGroup()->selectValue(system ? QVariant(system->getZoneFan(Model::zoneIndex())) : QVariant());
}

void TQVFanView::showContinuousFan(bool continuous)
{
    radioGroup()->setShown(LOW_BUTTON, !continuous);
    radioGroup()->setShown(MED_BUTTON, !continuous);
    radioGroup()->setShown(HIGH_BUTTON, !continuous);
    radioGroup()->setShown(ON_BUTTON, continuous);
}

void TQVFanView::updateModel()
{
    // Without a record the pick is dropped, since nothing could hold it.
    if (Model::systemData)
        Model::systemData->setZoneFan(Model::zoneIndex(), radioGroup()->selectedValue().toString());
}

} // namespace views
