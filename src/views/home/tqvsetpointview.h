#pragma once

#include "components/tqvsetpointeditor.h"
#include "components/tqvtempsetpointeditor.h"
#include "views/base/tqvmodalview.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <utility>

class TQVSystemData;

namespace views {

// The heat-to or cool-to temperature of the selected zone's hold and the time
// until which the hold lasts. The home screen pushes it with {mode: "heat"}
// or {mode: "cool"}; any other data (or none) is taken as "cool".
//
// It edits the live system record in place. When programming is enabled and
// the zone holds no hold, opening starts one (two hours, at the current
// schedule period's set points), so DONE sends a hold even when nothing was
// touched and CANCEL leaves none behind.
//
// The layout shows tempTitleText over a box of tempLabelColor holding
// tempLabel, with the tempEditor stepper beside it; holdLabel and the
// holdEditor stepper show while holdControlsVisible. The steppers' own
// pressUp/pressDown/release (or stepUp/stepDown) drive the edits.
class TQVSetpointView : public views::TQVModalView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")

    // "heat" or "cool", as the screen took its data.
    Q_PROPERTY(QString setpointMode READ setpointMode NOTIFY displayChanged)
    // "Heat to: " or "Cool to: ".
    Q_PROPERTY(QString tempTitleText READ tempTitleText NOTIFY displayChanged)
    // The background of the box around tempLabel: red for heat, blue for cool.
    Q_PROPERTY(QColor tempLabelColor READ tempLabelColor NOTIFY displayChanged)
    // The label of the selected temperature ("72°", "22.5°").
    Q_PROPERTY(QString tempLabel READ tempLabel NOTIFY displayChanged)
    Q_PROPERTY(TQVTempSetPointEditor *tempEditor READ tempEditor CONSTANT)
    // holdLabel and holdEditor show together.
    Q_PROPERTY(bool holdControlsVisible READ holdControlsVisible NOTIFY displayChanged)
    // The hold-until time, formatted ("3:15PM", or "15:15" in 24-hour format).
    Q_PROPERTY(QString holdLabel READ holdLabel NOTIFY displayChanged)
    Q_PROPERTY(TQVSetPointEditor *holdEditor READ holdEditor CONSTANT)

public:
    static inline const QColor HEAT_COLOR = QColor(0xDF, 0x2D, 0x35);
    static inline const QColor COOL_COLOR = QColor(0x1F, 0x24, 0xB8);
    // The length of a hold the screen starts, in milliseconds.
    static constexpr qint64 HOLD_DURATION = 2 * 60 * 60 * 1000;
    // The hold set points (°F) when the schedule gives none to start from.
    static constexpr double DEFAULT_HOLD_HEAT = 60;
    static constexpr double DEFAULT_HOLD_COOL = 85;

    explicit TQVSetpointView(QObject *parent = nullptr);

    // The heat and cool set points (°F) a hold starts with: those of the
    // zone's schedule period `period` of `day`, or 60 and 85 when the day or
    // the period is unknown ("0") or either set point does not read as a number.
    static std::pair<double, double> startingHoldSetPoints(const TQVSystemData &system, int zone,
                                                           const QString &day, const QString &period);

    QString setpointMode() const { return m_cool ? QStringLiteral("cool") : QStringLiteral("heat"); }
    QString tempTitleText() const;
    QColor tempLabelColor() const { return m_cool ? COOL_COLOR : HEAT_COLOR; }
    QString tempLabel() const { return m_tempLabel; }
    TQVTempSetPointEditor *tempEditor() const { return m_tempEditor; }
    bool holdControlsVisible() const { return m_holdControlsVisible; }
    QString holdLabel() const { return m_holdLabel; }
    TQVSetPointEditor *holdEditor() const { return m_holdEditor; }
    // The hold-until time as today's date at that time (invalid when none).
    QDateTime holdDate() const { return m_holdDate; }

    // "Heating Setpoints" for heat, "Cooling Setpoints" otherwise.
    AnalyticsViewData getAnalyticsData() const override;

signals:
    void displayChanged();

protected:
    void init() override;
    // Shows the stored set point and hold time; the title stays unwritten.
    void update() override;

    void tempEditorChangeHandler();
    void timeEditorChangeHandler();

private:
    void startHold(TQVSystemData &system, int zone);
    // The hold-until time of the text as today at that time, rounded up to
    // the quarter hour; invalid when the text is empty or not HH:MM.
    static QDateTime holdDateFrom(const QString &time);

    bool m_cool = true;
    TQVTempSetPointEditor *m_tempEditor;
    TQVSetPointEditor *m_holdEditor;
    QString m_tempLabel;
    bool m_holdControlsVisible = true;
    QString m_holdLabel;
    QDateTime m_holdDate;
};

} // namespace views
