#pragma once

#include "views/base/tqvview.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace views {

// The reminders ("Reminders"): the filter's hours and, where the dealer set
// a service interval, the days to the next service. Read once, when the
// screen opens.
class TQVRemindersView : public views::TQVView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    // The filter line: its heading and valueLabel ("120 Hrs").
    Q_PROPERTY(QString filterHeading READ filterHeading CONSTANT)
    Q_PROPERTY(QString valueLabel READ valueLabel NOTIFY displayChanged)
    // serviceReminderGroup: only its visibility changes, its place stays.
    Q_PROPERTY(bool serviceReminderVisible READ serviceReminderVisible NOTIFY displayChanged)
    Q_PROPERTY(QString serviceHeading READ serviceHeading CONSTANT)
    // serviceValueLabel ("30 Days", "-- Days").
    Q_PROPERTY(QString serviceValueLabel READ serviceValueLabel NOTIFY displayChanged)

public:
    explicit TQVRemindersView(QObject *parent = nullptr);

    QString filterHeading() const;
    QString serviceHeading() const;
    QString valueLabel() const { return m_valueLabel; }
    bool serviceReminderVisible() const { return m_serviceReminderVisible; }
    QString serviceValueLabel() const { return m_serviceValueLabel; }

    AnalyticsViewData getAnalyticsData() const override;

signals:
    void displayChanged();

protected:
    // The base's (title), then the two lines.
    void update() override;

private:
    QString m_valueLabel;
    bool m_serviceReminderVisible = false;
    QString m_serviceValueLabel;
};

} // namespace views
