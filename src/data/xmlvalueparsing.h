#pragma once

#include <QString>

// The one rule by which documents' flags are read.
class XmlValueParsing
{
public:
    // True for "on" and "true" in any letter case; false for anything else,
    // the empty text and a null text among them.
    static bool getBoolean(const QString &value);
};
