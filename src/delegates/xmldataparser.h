#pragma once

#include "imysolvaneresultparser.h"

#include <optional>

// Reads a response body once: the tree that validateResponse parsed is the
// one that parse hands on for the same text.
class XMLDataParser : public IMySolvaneResultParser
{
public:
    TQVDataPtr parse(const QString &text, const QString &url) override;
    MySolvaneErrorDataPtr validateResponse(const QString &text) override;

private:
    // The body last validated and its tree (nullopt when it did not parse).
    QString m_validatedText;
    std::optional<TQVXml::Tree> m_validatedTree;
    bool m_hasValidated = false;
};
