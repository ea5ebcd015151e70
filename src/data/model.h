#pragma once

#include <QDateTime>
#include <QString>

// The static store of the signed-in user's documents and selection, and the
// helpers the records and screens share.
class Model
{
public:
    // Temperature conversions: the converted value divided by the step,
    // rounded to the nearest whole number with halves upward (-2.5 gives -2),
    // times the step. The product is not cleaned, so a step of 0.1 can give a
    // value that is not exact in binary; format it for display.
    static double convertFToC(double fahrenheit, double step = 1);
    static double convertCToF(double celsius, double step = 1);
    // The time rounded up to the next quarter hour (multiple of 900000 ms since
    // the epoch); a time on a quarter hour stays. An invalid time comes back as is.
    static QDateTime roundTime(const QDateTime &time);
    // "HH:MM" as today's local date at that hour and minute (seconds zero);
    // hours past 23 and minutes past 59 carry into the next unit.
    // A null text gives a null QDateTime (isNull()); a text that is not two
    // whole numbers joined by ":" gives one that is invalid but not null.
    static QDateTime getDateFromMilitaryTime(const QString &text);
    // The local hour and minute as "HH:MM"; empty for an invalid time.
    static QString getMilitaryTime(const QDateTime &time);
};
