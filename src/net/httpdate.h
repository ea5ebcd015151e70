#pragma once

#include <QDateTime>
#include <QString>

namespace HttpDate {

// Reads an RFC 822 date as HTTP's Date header writes it ("Sun, 06 Nov 1994
// 08:49:37 GMT", also with a numeric or North American zone, a two-digit year
// or no seconds). When the value holds several dates joined by ", " (a
// repeated header), the last one counts. Invalid when that last value does
// not read as a date: other text before or after it, a numeric zone beyond
// 23 hours 59 minutes.
QDateTime parse(const QString &value);

} // namespace HttpDate
