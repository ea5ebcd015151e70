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
    // The body last validated as a document and its tree, until a parse of
    // that body takes the tree (nullopt then, and when the body did not
    // validate).
    QString m_validatedText;
    std::optional<TQVXml::Tree> m_validatedTree;
};
