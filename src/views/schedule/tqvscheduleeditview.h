#pragma once

#include "components/radiogroup.h"
#include "components/tqvsetpointeditor.h"
#include "components/tqvtempsetpointeditor.h"
#include "views/base/tqvmodalview.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace views {

// Changes one period of a zone's weekly program for a whole group of days:
// its start time, heat set point and cool set point. The radio group picks
// which of the four steppers shows (period, start, heat, cool); every step
// of the start, heat or cool stepper writes into every day of the group at
// once, in ascending day order, and the labels then show what the record
// holds. SAVE sends and returns to the status screen (without steps it goes
// home); CANCEL and the device back key put back the copy taken on opening.
//
// Its layout shows the labels below, repeats `editGroup` as radio buttons and
// shows the one visible stepper; the steppers' own taps step them.
class TQVScheduleEditView : public views::TQVModalView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")

    Q_PROPERTY(QString mode READ mode NOTIFY displayChanged)
    Q_PROPERTY(int zoneIndex READ zoneIndex NOTIFY displayChanged)
    Q_PROPERTY(int dayIndex READ dayIndex NOTIFY displayChanged)
    // The period being edited, "1" (Wake) to "4" (Sleep).
    Q_PROPERTY(QString period READ period NOTIFY displayChanged)

    // Choices editorButton0 (period) to editorButton3 (cool), values 0 to 3.
    Q_PROPERTY(RadioGroup *editGroup READ editGroup CONSTANT)
    // The steppers of the period (it wraps: Sleep steps on to Wake), the start
    // time, the heat and the cool set point (these stop at their ends).
    Q_PROPERTY(TQVSetPointEditor *editor0 READ editor0 CONSTANT)
    Q_PROPERTY(TQVSetPointEditor *editor1 READ editor1 CONSTANT)
    Q_PROPERTY(TQVTempSetPointEditor *editor2 READ editor2 CONSTANT)
    Q_PROPERTY(TQVTempSetPointEditor *editor3 READ editor3 CONSTANT)
    Q_PROPERTY(bool editor0Visible READ editor0Visible NOTIFY displayChanged)
    Q_PROPERTY(bool editor1Visible READ editor1Visible NOTIFY displayChanged)
    Q_PROPERTY(bool editor2Visible READ editor2Visible NOTIFY displayChanged)
    Q_PROPERTY(bool editor3Visible READ editor3Visible NOTIFY displayChanged)

    Q_PROPERTY(QString activityLabel READ activityLabel NOTIFY displayChanged)
    Q_PROPERTY(QString startTimeLabel READ startTimeLabel NOTIFY displayChanged)
    Q_PROPERTY(QString heatLabel READ heatLabel NOTIFY displayChanged)
    Q_PROPERTY(QString coolLabel READ coolLabel NOTIFY displayChanged)
    Q_PROPERTY(bool heatLabelVisible READ heatLabelVisible NOTIFY displayChanged)
    Q_PROPERTY(bool coolLabelVisible READ coolLabelVisible NOTIFY displayChanged)
    // The zone's name followed by a blank; hidden (and taking no room) without zoning.
    Q_PROPERTY(QString zoneLabel READ zoneLabel NOTIFY displayChanged)
    Q_PROPERTY(bool zoneLabelVisible READ zoneLabelVisible NOTIFY displayChanged)
    // The day group: "ALL DAYS", "WEEKDAY", "MONDAY", ...; centred when the zone label is hidden.
    Q_PROPERTY(QString editLabel READ editLabel NOTIFY displayChanged)
    Q_PROPERTY(bool editLabelCentred READ editLabelCentred NOTIFY displayChanged)
    // The period row's background picture (without folder or density).
    Q_PROPERTY(QString rowBackgroundSource READ rowBackgroundSource CONSTANT)

public:
    static inline const QString EDITOR_BUTTON_PERIOD = QStringLiteral("editorButton0");
    static inline const QString EDITOR_BUTTON_START = QStringLiteral("editorButton1");
    static inline const QString EDITOR_BUTTON_HEAT = QStringLiteral("editorButton2");
    static inline const QString EDITOR_BUTTON_COOL = QStringLiteral("editorButton3");
    static constexpr int EDITORS = 4;

    explicit TQVScheduleEditView(QObject *parent = nullptr);

    QString mode() const { return m_mode; }
    int zoneIndex() const { return m_zoneIndex; }
    int dayIndex() const { return m_dayIndex; }
    QString period() const { return m_period; }
    RadioGroup *editGroup() const { return m_editGroup; }
    TQVSetPointEditor *editor0() const { return m_editor0; }
    TQVSetPointEditor *editor1() const { return m_editor1; }
    TQVTempSetPointEditor *editor2() const { return m_editor2; }
    TQVTempSetPointEditor *editor3() const { return m_editor3; }
    bool editor0Visible() const { return m_editorVisible[0]; }
    bool editor1Visible() const { return m_editorVisible[1]; }
    bool editor2Visible() const { return m_editorVisible[2]; }
    bool editor3Visible() const { return m_editorVisible[3]; }
    QString activityLabel() const { return m_activityLabel; }
    QString startTimeLabel() const { return m_startTimeLabel; }
    QString heatLabel() const { return m_heatLabel; }
    QString coolLabel() const { return m_coolLabel; }
    bool heatLabelVisible() const { return m_heatLabelVisible; }
    bool coolLabelVisible() const { return m_coolLabelVisible; }
    QString zoneLabel() const { return m_zoneLabel; }
    bool zoneLabelVisible() const { return m_zoneLabelVisible; }
    QString editLabel() const { return m_editLabel; }
    bool editLabelCentred() const { return !m_zoneLabelVisible; }
    QString rowBackgroundSource() const;

    // The chosen period's values on each day of the group, and their common
    // values ("--:--" or "--" where the days differ or a value is absent).
    QStringList startTimes() const { return m_startTimes; }
    QStringList heatTemps() const { return m_heatTemps; }
    QStringList coolTemps() const { return m_coolTemps; }
    QString startTime() const { return m_startTime; }
    QString heatTemp() const { return m_heatTemp; }
    QString coolTemp() const { return m_coolTemp; }

    static bool compareArrayValues(const QStringList &list);

    AnalyticsViewData getAnalyticsData() const override;

signals:
    void displayChanged();

protected:
    void init() override;
    void initDataProviders();
    void update() override;
    void hideAllEditors();

    void activityChangeHandler();
    void timeEditorChangeHandler();
    void heatEditorChangeHandler();
    void coolEditorChangeHandler();
    void radioGroupChangeHandler();

private:
    void connectControls();
    // Writes a set point, given in the display units, into the period on every
    // day of the group.
    void writeSetPoint(const QVariant &value, bool heat);

    QString m_mode;
    int m_zoneIndex = 1;
    int m_dayIndex = 0;
    QString m_period = QStringLiteral("1");

    RadioGroup *m_editGroup = nullptr;
    TQVSetPointEditor *m_editor0 = nullptr;
    TQVSetPointEditor *m_editor1 = nullptr;
    TQVTempSetPointEditor *m_editor2 = nullptr;
    TQVTempSetPointEditor *m_editor3 = nullptr;
    bool m_editorVisible[EDITORS] = { true, false, false, false };

    QString m_activityLabel;
    QString m_startTimeLabel;
    QString m_heatLabel;
    QString m_coolLabel;
    bool m_heatLabelVisible = true;
    bool m_coolLabelVisible = true;
    QString m_zoneLabel;
    bool m_zoneLabelVisible = true;
    QString m_editLabel;

    QStringList m_startTimes;
    QStringList m_heatTemps;
    QStringList m_coolTemps;
    QString m_startTime;
    QString m_heatTemp;
    QString m_coolTemp;
};

} // namespace views
