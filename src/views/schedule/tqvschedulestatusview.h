#pragma once

#include "views/base/tqvview.h"
#include "views/schedule/scheduleperiodmodel.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace views {

// The weekly program of one zone for one group of days: the four periods
// with start, end, heat and cool. It steps between the groups of its mode
// and between the zones, and EDIT opens the schedule editor on the zone and
// group shown. It reads the live system record only; nothing refreshes it
// while it is shown (the editor's pop creates it anew).
//
// Its layout binds to the properties below and calls the Q_INVOKABLE taps;
// the period rows are the list model `periods`.
class TQVScheduleStatusView : public views::TQVView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")

    Q_PROPERTY(QString mode READ mode NOTIFY displayChanged)
    Q_PROPERTY(int zoneIndex READ zoneIndex NOTIFY displayChanged)
    Q_PROPERTY(int dayIndex READ dayIndex NOTIFY displayChanged)
    Q_PROPERTY(QString dayLabel READ dayLabel NOTIFY displayChanged)
    // navButton1 steps back, navButton2 on; a hidden one takes no room.
    Q_PROPERTY(QString navButton1Label READ navButton1Label NOTIFY displayChanged)
    Q_PROPERTY(QString navButton2Label READ navButton2Label NOTIFY displayChanged)
    Q_PROPERTY(bool navButton1Visible READ navButton1Visible NOTIFY displayChanged)
    Q_PROPERTY(bool navButton2Visible READ navButton2Visible NOTIFY displayChanged)
    // zoneDownButton, zoneContainer (with zoneLabel) and zoneUpButton.
    Q_PROPERTY(bool zoneControlsVisible READ zoneControlsVisible NOTIFY displayChanged)
    Q_PROPERTY(QString zoneLabel READ zoneLabel NOTIFY displayChanged)
    // The heat and cool columns (also per row in `periods`).
    Q_PROPERTY(bool heatVisible READ heatVisible NOTIFY displayChanged)
    Q_PROPERTY(bool coolVisible READ coolVisible NOTIFY displayChanged)
    // Rows: period, name, start, end, heat, cool, heatShown, coolShown.
    Q_PROPERTY(SchedulePeriodModel *periods READ periods CONSTANT)
    // The column captions over the period rows.
    Q_PROPERTY(QString startCaption READ startCaption CONSTANT)
    Q_PROPERTY(QString endCaption READ endCaption CONSTANT)
    Q_PROPERTY(QString heatCaption READ heatCaption CONSTANT)
    Q_PROPERTY(QString coolCaption READ coolCaption CONSTANT)
    // The period rows' background picture (without folder or density).
    Q_PROPERTY(QString rowBackgroundSource READ rowBackgroundSource CONSTANT)

public:
    // Day names by day index, shown upper-cased.
    static inline const QStringList SCHEDULE_DAYS = {
        QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"),
        QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
        QStringLiteral("Saturday"), QStringLiteral("Weekday"), QStringLiteral("Weekend"),
    };
    static inline const QString ROW_BACKGROUND_SOURCE = QStringLiteral("tqvProgrammingBarBkg1");
    // The screen kind EDIT pushes.
    static inline const QString EDIT_VIEW = QStringLiteral("TQVScheduleEditView");

    explicit TQVScheduleStatusView(QObject *parent = nullptr);

    QString mode() const { return m_mode; }
    int zoneIndex() const { return m_zoneIndex; }
    int dayIndex() const { return m_dayIndex; }
    QString dayLabel() const { return m_dayLabel; }
    QString navButton1Label() const { return m_navButton1Label; }
    QString navButton2Label() const { return m_navButton2Label; }
    bool navButton1Visible() const { return m_navButton1Visible; }
    bool navButton2Visible() const { return m_navButton2Visible; }
    bool zoneControlsVisible() const { return m_zoneControlsVisible; }
    QString zoneLabel() const { return m_zoneLabel; }
    bool heatVisible() const { return m_heatVisible; }
    bool coolVisible() const { return m_coolVisible; }
    SchedulePeriodModel *periods() const { return m_periods; }
    QString startCaption() const;
    QString endCaption() const;
    QString heatCaption() const;
    QString coolCaption() const;
    QString rowBackgroundSource() const { return ROW_BACKGROUND_SOURCE; }

    // The lists read for period p (1 to 4; 5: the period "1" starts that end period 4).
    QStringList startTimes(int p) const { return m_startTimes.at(p - 1); }
    QStringList heatTemps(int p) const { return m_heatTemps.at(p - 1); }
    QStringList coolTemps(int p) const { return m_coolTemps.at(p - 1); }

    // Taps from the layout (also the accessibility presses); EDIT is doneClicked().
    Q_INVOKABLE void navButton1Clicked() { navClickHandler(1); }
    Q_INVOKABLE void navButton2Clicked() { navClickHandler(2); }
    Q_INVOKABLE void zoneUpClicked() { zoneClickHandler(true); }
    Q_INVOKABLE void zoneDownClicked() { zoneClickHandler(false); }

    static bool compareArrayValues(const QStringList &list);
    int getNextDayIndex(int index) const;
    int getPreviousDayIndex(int index) const;

    AnalyticsViewData getAnalyticsData() const override;

signals:
    void displayChanged();

protected:
    void init() override;
    void update() override;
    // EDIT: the zone and day index into the data object, which goes on to the editor.
    void doneClickHandler() override;
    void zoneClickHandler(bool up);
    void getNextZone();
    void getPreviousZone();
    void navClickHandler(int button);
    void getNextDay();
    void getPreviousDay();

private:
    static constexpr int LISTS = SchedulePeriodModel::PERIOD_COUNT + 1;

    QString m_mode;
    int m_zoneIndex = 1;
    int m_dayIndex = 0;
    QString m_dayLabel;
    QString m_navButton1Label;
    QString m_navButton2Label;
    bool m_navButton1Visible = true;
    bool m_navButton2Visible = true;
    bool m_zoneControlsVisible = true;
    QString m_zoneLabel;
    bool m_heatVisible = true;
    bool m_coolVisible = true;
    SchedulePeriodModel *m_periods = nullptr;

    std::array<QStringList, LISTS> m_startTimes;
    std::array<QStringList, LISTS> m_heatTemps;
    std::array<QStringList, LISTS> m_coolTemps;
};

} // namespace views
