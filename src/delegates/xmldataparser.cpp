#include "xmldataparser.h"

#include <utility>

namespace {

// The same text object (as the runner hands it to both steps), or one equal to it.
bool sameText(const QString &a, const QString &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

TQVDataPtr XMLDataParser::parse(const QString &text, const QString &url)
{
    Q_UNUSED(url);
    if (!m_validatedTree || !sameText(text, m_validatedText))
        return TQVDataPtr::create(text);
    // The tree goes to the record; a second parse of the same text parses anew.
    m_validatedText.clear();
    return TQVDataPtr::create(text, std::exchange(m_validatedTree, std::nullopt));
}

MySolvaneErrorDataPtr XMLDataParser::validateResponse(const QString &text)
{
    std::optional<TQVXml::Tree> tree = TQVXml::parse(text);
    m_validatedTree.reset();
    m_validatedText.clear();
    if (!tree) {
        auto error = MySolvaneErrorDataPtr::create();
        error->setMessage(QStringLiteral("Invalid XML"));
        return error;
    }
    const QDomElement root = tree->root.toElement();
    if (!root.isNull() && root.namespaceURI().isEmpty() && root.tagName() == u"error")
        return MySolvaneErrorDataPtr::create(text);
    m_validatedText = text;
    m_validatedTree = std::move(tree);
    return {};
}
