/*
 * Fills the mode screen's radio group and carries the choice back to the system record. The
 * constructor hands the base view five fixed choices; update() then works out which of them show,
 * which are enabled and which is selected, from the shared records in Model. updateModel() goes
 * the other way and stores the selected value as the system's mode.
 */
#include "views/home/tqvmodeview.h"

#include "data/model.h"
#include "data/tqviduconfigdata.h"
#include "data/tqvoduconfigdata.h"
#include "data/tqvsystemdata.h"

namespace views {

const QStringList TQVModeView::EHEAT_ODU_TYPES = {
    TQVOduConfigData::TYPE_VALDORHP,      TQVOduConfigData::TYPE_HP1STGKESTRIN,
    TQVOduConfigData::TYPE_HP2STGKESTRIN, TQVOduConfigData::TYPE_HP1STGNONCOMM,
    TQVOduConfigData::TYPE_HP2STGNONCOMM,
};

const QStringList TQVModeView::NO_EHEAT_IDU_TYPES = {
    TQVIduConfigData::TYPE_FANCOILNOHEATER,
    TQVIduConfigData::TYPE_FANCOILNONCOMMNOHEATER,
    TQVIduConfigData::TYPE_UNKNOWN,
    QString(),
};

namespace {

QList<RadioGroup::Choice> modeChoices()
{
    // The mode text is the choice's value, so the same text serves selectValue() in update() and
    // setMode() in updateModel(). The label is localized when the view is built.
    const auto choice = [](const QString &name, const QString &mode, const QString &icon) {
        return RadioGroup::Choice{ name, Model::getModeLocalized(mode), mode, icon };
    };
    return {
        choice(TQVModeView::OFF_BUTTON, TQVSystemData::MODE_OFF, QString()),
        choice(TQVModeView::HEAT_BUTTON, TQVSystemData::MODE_HEAT, QStringLiteral("heatIcon1")),
        choice(TQVModeView::COOL_BUTTON, TQVSystemData::MODE_COOL, QStringLiteral("coolIcon1")),
        choice(TQVModeView::AUTO_BUTTON, TQVSystemData::MODE_AUTO, QStringLiteral("autoIcon1")),
        choice(TQVModeView::EHEAT_BUTTON, TQVSystemData::MODE_EHEAT, QStringLiteral("eheatIcon1")),
    };
}

} // namespace

TQVModeView::TQVModeView(QObject *parent) : TQVChoiceView(modeChoices(), parent)
{
    setTitle(QStringLiteral("Select Mode"));
}

AnalyticsViewData TQVModeView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Mode"));
}

void TQVModeView::update()
{
    TQVChoiceView::update();

    const TQVOduConfigDataPtr odu = Model::systemOduConfigData;
    const TQVIduConfigDataPtr idu = Model::systemIduConfigData;
    // With either unit's record absent the choice is hidden. An empty indoor type equals the
    // QString() entry in the list, so it hides the choice too.
    radioGroup()->setShown(EHEAT_BUTTON, odu && idu && EHEAT_ODU_TYPES.contains(odu->oduType())
                                                 && !NO_EHEAT_IDU_TYPES.contains(idu->iduType()));

    const TQVSystemDataPtr system = Model::systemData;
    if (!system) {
        radioGroup()->selectValue({});
        return;
    }
    if (!system->cfgauto())
        radioGroup()->setShown(AUTO_BUTTON, false);

    // Off can always be chosen; the others by the system type. Showing and
    // enabling are independent: a hidden choice may be enabled.
    const QString type = system->cfgtype();
    const bool known = type == TQVSystemData::TYPE_COOL || type == TQVSystemData::TYPE_HEAT
            || type == TQVSystemData::TYPE_HEAT_COOL;
    // A system type outside these three leaves the enabled states and icon opacities untouched.
    // For TYPE_HEAT, heats is true and cools false, so heat and emergency heat are enabled while
    // auto and cool are disabled with icons at 0.5.
    if (known) {
        const bool heats = type != TQVSystemData::TYPE_COOL;
        const bool cools = type != TQVSystemData::TYPE_HEAT;
        const bool both = heats && cools;
        const auto enable = [group = radioGroup()](const QString &name, bool enabled) {
            group->setEnabled(name, enabled);
            group->setIconOpacity(name, enabled ? 1.0 : 0.5);
        };
        enable(AUTO_BUTTON, both);
        enable(COOL_BUTTON, cools);
        enable(HEAT_BUTTON, heats);
        enable(EHEAT_BUTTON, heats);
    }

    // Hidden or not: a mode only a hidden choice carries marks no shown one.
    radioGroup()->selectValue(system->mode());
}

void TQVModeView::updateModel()
{
    if (Model::systemData)
        Model::systemData->setMode(radioGroup()->selectedValue().toString());
}

} // namespace views
