#include "model.h"

#include "data/xmlvalueparsing.h"

#include <QStringList>
#include <QTime>

#include <cmath>
#include <optional>

namespace {

constexpr qint64 QUARTER_HOUR_MS = 900000;

// One part of an "HH:MM" text: an optional sign and decimal digits.
std::optional<int> clockPart(const QString &part)
{
    const QString trimmed = part.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c.isDigit() && c.unicode() < 128)
            continue;
        if (i == 0 && (c == QLatin1Char('+') || c == QLatin1Char('-')) && trimmed.size() > 1)
            continue;
        return std::nullopt;
    }
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

double Model::convertFToC(double fahrenheit, double step)
{
    return XmlValueParsing::roundHalfUp((1 / step) * ((fahrenheit - 32) * 5 / 9)) * step;
}

double Model::convertCToF(double celsius, double step)
{
    return XmlValueParsing::roundHalfUp((1 / step) * (celsius * 9 / 5 + 32)) * step;
}

QDateTime Model::roundTime(const QDateTime &time)
{
    if (!time.isValid())
        return time;
    qint64 past = time.toMSecsSinceEpoch() % QUARTER_HOUR_MS;
    if (past < 0)
        past += QUARTER_HOUR_MS;
    return past == 0 ? time : time.addMSecs(QUARTER_HOUR_MS - past);
}

std::optional<qint64> Model::getMinutesFromMilitaryTime(const QString &text)
{
    if (text.isNull())
        return std::nullopt;
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<int> hours = clockPart(parts.at(0));
    const std::optional<int> minutes = clockPart(parts.at(1));
    if (!hours || !minutes)
        return std::nullopt;
    return qint64(*hours) * 60 + qint64(*minutes);
}

QDateTime Model::getDateFromMilitaryTime(const QString &text)
{
    if (text.isNull())
        return QDateTime();
    // Not null (it has a time) and not valid (it has no date): the caller can
    // tell a text that does not read from no text at all.
    const QDateTime unreadable(QDate(), QTime(0, 0));
    const std::optional<qint64> minutes = getMinutesFromMilitaryTime(text);
    if (!minutes)
        return unreadable;
    // Wall-clock arithmetic in UTC, so hours past 23 and minutes past 59 carry
    // into the next day or hour exactly as on a clock face; the reading is then
    // taken as local time.
    const QDateTime wall = QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC).addSecs(*minutes * 60);
    if (!wall.isValid())
        return unreadable;
    return QDateTime(wall.date(), wall.time(), Qt::LocalTime);
}

QString Model::getMilitaryTime(const QDateTime &time)
{
    if (!time.isValid())
        return QString();
    return time.toLocalTime().time().toString(QStringLiteral("HH:mm"));
}
