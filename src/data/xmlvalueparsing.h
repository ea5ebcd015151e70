#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The rules by which the records read the values of their documents: flags,
// numbers, leading numbers, and the one rounding of halves they all share.
class XmlValueParsing
{
public:
    // True for "on" and "true" in any letter case; false for anything else,
    // the empty text and a null text among them.
    static bool getBoolean(const QString &value);

    // The decimal number that fills the whole text: an optional sign, digits
    // with an optional fraction (".5" and "5." included), an optional
    // exponent. Nothing else is allowed, blanks neither; a value beyond a
    // double reads as no number.
    static std::optional<double> readDecimal(QStringView text);
    // A number field: the text without its blanks at both ends is empty (0)
    // or a decimal (its value); anything else is NaN.
    static double readNumber(QStringView text);
    // The decimal number at the start of the text, blanks before it skipped
    // and whatever follows it ignored ("42cfm" gives 42); NaN when the text
    // does not begin with one.
    static double readLeadingDecimal(QStringView text);
    // The decimal whole number at the start of the text (blanks before it
    // skipped, an optional sign, the digits up to the first other character);
    // 0 when there is none. Values beyond the 32-bit range are held at its ends.
    static int readLeadingInteger(QStringView text);

    // The nearest whole number, a half going to the larger neighbour (2.5
    // gives 3, -2.5 gives -2). Exact for every double: 0.49999999999999994,
    // the double just below a half, gives 0.
    static double roundHalfUp(double value);
};
