/*
 * Ties one stepper to the brightness in the live system record. A step marks the view changed,
 * writes the record and runs update(), which reads the record back and refreshes the label.
 * Opening and stepping thus share one display path.
 */
#include "views/setup/tqvbrightnessview.h"

#include "data/model.h"
#include "data/tqvsystemdata.h"

namespace views {

TQVBrightnessView::TQVBrightnessView(QObject *parent)
    : TQVModalBackView(parent), m_setpointEditor(new TQVSetPointEditor(this))
{
    setTitle(QStringLiteral("Set Screen Brightness"));
    // Down from the lowest step stays there rather than jumping to 100%.
    m_setpointEditor->setWrapValues(false);
    connect(m_setpointEditor, &TQVSetPointEditor::change, this, &TQVBrightnessView::editorChangeHandler);
}

TQVSetPointEditor::Options TQVBrightnessView::brightnessOptions()
{
    // 30 has its own label, so the loop starts at 31, which makes 71 options in all.
    TQVSetPointEditor::Options options{ { QStringLiteral("30% / OFF"), 30 } };
    for (int n = 31; n <= 100; ++n)
        options.append({ QString::number(n) + QLatin1Char('%'), n });
    return options;
}

AnalyticsViewData TQVBrightnessView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Screen Brightness"));
}

void TQVBrightnessView::init()
{
    TQVModalBackView::init();
    m_setpointEditor->setDataProvider(brightnessOptions());
}

void TQVBrightnessView::update()
{
    TQVModalBackView::update();
    if (Model::systemData)
        m_setpointEditor->setSelectedValue(Model::systemData->blight());
    m_valueLabel = m_setpointEditor->selectedLabel();
    emit displayChanged();
}

void TQVBrightnessView::editorChangeHandler()
{
    setViewHasChanges(true);
    // Must precede update(), which would otherwise put the record's old value back into the
    // stepper. The number is stored as text, 75 as "75".
    if (Model::systemData)
        Model::systemData->setBlight(m_setpointEditor->selectedValue().toString());
    update();
}

} // namespace views
