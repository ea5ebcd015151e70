#include "httpdate.h"

#include <QRegularExpression>

namespace HttpDate {
namespace {

int zoneOffsetSeconds(const QString &zone, bool *ok)
{
    *ok = true;
    const QString z = zone.toUpper();
    if (z == u"GMT" || z == u"UT" || z == u"UTC" || z == u"Z")
        return 0;
    static const struct { const char *name; int hours; } named[] = {
        { "EST", -5 }, { "EDT", -4 }, { "CST", -6 }, { "CDT", -5 },
        { "MST", -7 }, { "MDT", -6 }, { "PST", -8 }, { "PDT", -7 },
    };
    for (const auto &n : named) {
        if (z == QLatin1String(n.name))
            return n.hours * 3600;
    }
    if (z.size() == 5 && (z[0] == u'+' || z[0] == u'-')) {
        bool digits = false;
        const int hhmm = z.mid(1).toInt(&digits);
        // At most 23 hours and 59 minutes either way.
        if (digits && hhmm / 100 <= 23 && hhmm % 100 <= 59) {
            const int seconds = (hhmm / 100) * 3600 + (hhmm % 100) * 60;
            return z[0] == u'-' ? -seconds : seconds;
        }
    }
    *ok = false;
    return 0;
}

} // namespace

QDateTime parse(const QString &value)
{
    static const QRegularExpression re(QStringLiteral(
            R"((?:[A-Za-z]{3},\s*)?(\d{1,2})\s+([A-Za-z]{3})\s+(\d{2}|\d{4})\s+)"
            R"((\d{1,2}):(\d{2})(?::(\d{2}))?\s+([A-Za-z]{1,3}|[+-]\d{4}))"));
    static const QStringList months = { "jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec" };
    // The last date decides: a repeated header's later value wins, and when
    // that value does not read as a date there is no time at all.
    QRegularExpressionMatch last;
    auto it = re.globalMatch(value);
    while (it.hasNext())
        last = it.next();
    if (!last.hasMatch() || !QStringView(value).mid(last.capturedEnd()).trimmed().isEmpty())
        return QDateTime();
    // Before the date stands nothing but blanks, or the earlier value of a
    // repeated header and its ",": no word, letter or digit glued to it.
    const QStringView before = QStringView(value).left(last.capturedStart()).trimmed();
    if (!before.isEmpty() && !before.endsWith(QLatin1Char(',')))
        return QDateTime();
    const int month = months.indexOf(last.captured(2).toLower()) + 1;
    int year = last.captured(3).toInt();
    if (last.captured(3).size() == 2)
        year += year < 50 ? 2000 : 1900;
    bool zoneOk = false;
    const int offset = zoneOffsetSeconds(last.captured(7), &zoneOk);
    const QDate date(year, month, last.captured(1).toInt());
    const QTime time(last.captured(4).toInt(), last.captured(5).toInt(),
                     last.captured(6).isEmpty() ? 0 : last.captured(6).toInt());
    if (month == 0 || !zoneOk || !date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::OffsetFromUTC, offset).toUTC();
}

} // namespace HttpDate
