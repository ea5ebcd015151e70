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
        if (digits) {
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
    QDateTime result;
    auto it = re.globalMatch(value);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const int month = months.indexOf(m.captured(2).toLower()) + 1;
        int year = m.captured(3).toInt();
        if (m.captured(3).size() == 2)
            year += year < 50 ? 2000 : 1900;
        bool zoneOk = false;
        const int offset = zoneOffsetSeconds(m.captured(7), &zoneOk);
        const QDate date(year, month, m.captured(1).toInt());
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(),
                         m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
        if (month == 0 || !zoneOk || !date.isValid() || !time.isValid())
            continue;
        result = QDateTime(date, time, Qt::OffsetFromUTC, offset).toUTC();
    }
    return result;
}

} // namespace HttpDate
