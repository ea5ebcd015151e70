#include "views/setup/tqvhumidityview.h"

#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "data/tqvsystemstatusdata.h"

namespace views {

namespace {

TQVSetPointEditor::Options percentOptions(int from, int to)
{
    TQVSetPointEditor::Options options{ { QStringLiteral("OFF"), QStringLiteral("off") } };
    for (int n = from; n <= to; ++n)
        options.append({ QString::number(n) + QLatin1Char('%'), n });
    return options;
}

} // namespace

TQVHumidityView::TQVHumidityView(QObject *parent)
    : TQVModalBackView(parent), m_humidEditor(new TQVSetPointEditor(this)),
      m_dehumidEditor(new TQVSetPointEditor(this))
{
    setTitle(QStringLiteral("Humidity"));
    // Past either end a step stays there: from "OFF" down would otherwise
    // jump to the highest level.
    for (TQVSetPointEditor *editor : { m_humidEditor, m_dehumidEditor }) {
        editor->setWrapValues(false);
        connect(editor, &TQVSetPointEditor::change, this, &TQVHumidityView::editorChangeHandler);
    }
}

TQVSetPointEditor::Options TQVHumidityView::humidOptions()
{
    return percentOptions(15, 50);
}

TQVSetPointEditor::Options TQVHumidityView::dehumidOptions()
{
    return percentOptions(35, 65);
}

QString TQVHumidityView::humidityCaption() const
{
    //% "Indoor Humidity"
    //: Caption of the indoor humidity reading on the humidity screen
    return Model::text(QT_TRID_NOOP("humidity.indoor"));
}

QString TQVHumidityView::humidCaption() const
{
    //% "Humidify"
    //: Caption of the humidify set point stepper
    return Model::text(QT_TRID_NOOP("humidity.humidify"));
}

QString TQVHumidityView::dehumidCaption() const
{
    //% "Dehumidify"
    //: Caption of the dehumidify set point stepper
    return Model::text(QT_TRID_NOOP("humidity.dehumidify"));
}

AnalyticsViewData TQVHumidityView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Humidity"));
}

void TQVHumidityView::init()
{
    TQVModalBackView::init();
    m_humidEditor->setDataProvider(humidOptions());
    m_dehumidEditor->setDataProvider(dehumidOptions());
    const TQVSystemDataPtr system = Model::systemData;
    m_humidGroupVisible = system && system->humidEnabled();
    m_dehumidGroupVisible = system && system->dehumidEnabled();
    emit displayChanged();
}

void TQVHumidityView::update()
{
    TQVModalBackView::update();
    const TQVSystemStatusDataPtr status = Model::systemStatusData;
    m_humidityLabel = (status ? status->getHumidity() : QStringLiteral("--")) + QLatin1Char('%');
    if (const TQVSystemDataPtr system = Model::systemData) {
        m_humidEditor->setSelectedValue(system->humidSetpoint());
        m_dehumidEditor->setSelectedValue(system->dehumidSetpoint());
    }
    m_humidLabel = m_humidEditor->selectedLabel();
    m_dehumidLabel = m_dehumidEditor->selectedLabel();
    emit displayChanged();
}

void TQVHumidityView::editorChangeHandler()
{
    setViewHasChanges(true);
    updateModel();
    update();
}

void TQVHumidityView::updateModel()
{
    // Both, whichever stepper moved: a stored value that no option has goes
    // as the stepper shows it ("off").
    if (const TQVSystemDataPtr system = Model::systemData) {
        system->setHumidSetpoint(m_humidEditor->selectedValue().toString());
        system->setDehumidSetpoint(m_dehumidEditor->selectedValue().toString());
    }
}

} // namespace views
