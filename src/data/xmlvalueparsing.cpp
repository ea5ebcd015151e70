#include "xmlvalueparsing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Accepts ASCII digits only, unlike QChar::isDigit(). The bounds check lets the scanning loops run
// up to the end without a test of their own.
bool isDigitAt(QStringView text, qsizetype at)
{
    return at < text.size() && text.at(at).unicode() >= '0' && text.at(at).unicode() <= '9';
}

bool isSignAt(QStringView text, qsizetype at)
{
    return at < text.size() && (text.at(at) == QLatin1Char('+') || text.at(at) == QLatin1Char('-'));
}

// Length of the decimal number at the start of `text` (optional sign, digits
// with an optional fraction, an optional exponent), 0 when there is none.
qsizetype decimalLength(QStringView text)
{
    qsizetype i = isSignAt(text, 0) ? 1 : 0;
    qsizetype digits = 0;
    while (isDigitAt(text, i)) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (isDigitAt(text, j)) {
            ++j;
            ++fraction;
        }
        // One digit on either side of the point is enough: "5." and ".5" count, "." alone does
        // not.
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (isSignAt(text, j))
            ++j;
        // An "e" without digits after it stays outside the number: "2e+" has length 1, so
        // readDecimal() refuses it and readLeadingDecimal() gives 2.
        if (isDigitAt(text, j)) {
            while (isDigitAt(text, j))
                ++j;
            i = j;
        }
    }
    return i;
}

// The value of a text that decimalLength() accepted whole.
std::optional<double> decimalValue(QStringView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok); // always the C locale
    // A well-formed number can still be too large for a double, as "1e999" is.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QStringView withoutLeadingBlanks(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

} // namespace

bool XmlValueParsing::getBoolean(const QString &value)
{
    if (value.isNull())
        return false;
    return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || value.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0;
}

std::optional<double> XmlValueParsing::readDecimal(QStringView text)
{
    if (text.isEmpty() || decimalLength(text) != text.size())
        return std::nullopt;
    return decimalValue(text);
}

double XmlValueParsing::readNumber(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    return readDecimal(trimmed).value_or(NaN);
}

double XmlValueParsing::readLeadingDecimal(QStringView text)
{
    const QStringView start = withoutLeadingBlanks(text);
    const qsizetype length = decimalLength(start);
    if (length == 0)
        return NaN;
    return decimalValue(start.left(length)).value_or(NaN);
}

int XmlValueParsing::readLeadingInteger(QStringView text)
{
    const QStringView start = withoutLeadingBlanks(text);
    const bool negative = start.startsWith(QLatin1Char('-'));
    qsizetype i = isSignAt(start, 0) ? 1 : 0;
    // One above the int maximum, so that -2147483648 can still be reached. Capping at each digit
    // keeps the product far from overflowing qint64 however long the digits run; "99999999999"
    // ends as 2147483647.
    constexpr qint64 ceiling = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 magnitude = 0;
    for (; isDigitAt(start, i); ++i)
        magnitude = std::min(ceiling, magnitude * 10 + (start.at(i).unicode() - '0'));
    const qint64 value = negative ? -magnitude : magnitude;
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double XmlValueParsing::roundHalfUp(double value)
{
    // Not floor(value + 0.5): that sum rounds to 1 for the double just below
    // a half. The distance to the floor is exact for every finite double.
    const double below = std::floor(value);
    // Halves go towards positive infinity: 2.5 gives 3, while -2.5 has the floor -3 and the
    // distance 0.5 and so gives -2.
    return value - below >= 0.5 ? below + 1 : below;
}
