#pragma once

#include "components/tqvsetpointeditor.h"
#include "views/base/tqvmodalbackview.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace views {

// The humidity settings ("Humidity"): a stepper each for the humidify and
// the dehumidify set point, shown where the system has that equipment, and
// the indoor humidity. Any step writes both set points, as the two steppers
// show them, into the live record; back and done send them.
class TQVHumidityView : public views::TQVModalBackView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    // The indoor humidity reading ("45%", "--%").
    Q_PROPERTY(QString humidityLabel READ humidityLabel NOTIFY displayChanged)
    // humidGroup: the humidify stepper and its label ("OFF", "35%"); hidden
    // and out of the layout on a system without a humidifier.
    Q_PROPERTY(bool humidGroupVisible READ humidGroupVisible NOTIFY displayChanged)
    Q_PROPERTY(TQVSetPointEditor *humidEditor READ humidEditor CONSTANT)
    Q_PROPERTY(QString humidLabel READ humidLabel NOTIFY displayChanged)
    // dehumidGroup, likewise, on a system that cannot cool.
    Q_PROPERTY(bool dehumidGroupVisible READ dehumidGroupVisible NOTIFY displayChanged)
    Q_PROPERTY(TQVSetPointEditor *dehumidEditor READ dehumidEditor CONSTANT)
    Q_PROPERTY(QString dehumidLabel READ dehumidLabel NOTIFY displayChanged)
    // Captions of the reading and of the two groups.
    Q_PROPERTY(QString humidityCaption READ humidityCaption CONSTANT)
    Q_PROPERTY(QString humidCaption READ humidCaption CONSTANT)
    Q_PROPERTY(QString dehumidCaption READ dehumidCaption CONSTANT)

public:
    explicit TQVHumidityView(QObject *parent = nullptr);

    // "OFF", then 15% to 50% (values 15 to 50); "OFF", then 35% to 65%.
    static TQVSetPointEditor::Options humidOptions();
    static TQVSetPointEditor::Options dehumidOptions();

    QString humidityLabel() const { return m_humidityLabel; }
    bool humidGroupVisible() const { return m_humidGroupVisible; }
    bool dehumidGroupVisible() const { return m_dehumidGroupVisible; }
    TQVSetPointEditor *humidEditor() const { return m_humidEditor; }
    TQVSetPointEditor *dehumidEditor() const { return m_dehumidEditor; }
    QString humidLabel() const { return m_humidLabel; }
    QString dehumidLabel() const { return m_dehumidLabel; }
    QString humidityCaption() const;
    QString humidCaption() const;
    QString dehumidCaption() const;

    AnalyticsViewData getAnalyticsData() const override;

signals:
    void displayChanged();

protected:
    // The base's, then the option lists and the groups' visibility.
    void init() override;
    // The base's (title), then the reading and both steppers from the record.
    void update() override;
    void editorChangeHandler();
    // Writes both set points from the steppers.
    void updateModel();

private:
    TQVSetPointEditor *m_humidEditor;
    TQVSetPointEditor *m_dehumidEditor;
    QString m_humidityLabel;
    QString m_humidLabel;
    QString m_dehumidLabel;
    bool m_humidGroupVisible = true;
    bool m_dehumidGroupVisible = true;
};

} // namespace views
