#pragma once

#include "components/tqvsetpointeditor.h"
#include "views/base/tqvmodalbackview.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace views {

// The screen brightness ("Set Screen Brightness"): one stepper from 30% to
// 100%, its lowest step labelled "30% / OFF". Each step writes the record;
// back and done send it.
class TQVBrightnessView : public views::TQVModalBackView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    Q_PROPERTY(TQVSetPointEditor *setpointEditor READ setpointEditor CONSTANT)
    // The selected step's label ("30% / OFF", "75%").
    Q_PROPERTY(QString valueLabel READ valueLabel NOTIFY displayChanged)

public:
    explicit TQVBrightnessView(QObject *parent = nullptr);

    // 30 to 100 (values 30 to 100), "30% / OFF" first.
    static TQVSetPointEditor::Options brightnessOptions();

    TQVSetPointEditor *setpointEditor() const { return m_setpointEditor; }
    QString valueLabel() const { return m_valueLabel; }

    AnalyticsViewData getAnalyticsData() const override;

signals:
    void displayChanged();

protected:
    // The base's, then the option list.
    void init() override;
    // The base's (title), then the stepper from the record.
    void update() override;
    void editorChangeHandler();

private:
    TQVSetPointEditor *m_setpointEditor;
    QString m_valueLabel;
};

} // namespace views
