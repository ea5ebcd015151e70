#include "xmldataparser.h"

TQVDataPtr XMLDataParser::parse(const QString &text, const QString &url)
{
    Q_UNUSED(url);
    return TQVDataPtr::create(text);
}

MySolvaneErrorDataPtr XMLDataParser::validateResponse(const QString &text)
{
    const std::optional<TQVXml::Tree> tree = TQVXml::parse(text);
    if (!tree) {
        auto error = MySolvaneErrorDataPtr::create();
        error->setMessage(QStringLiteral("Invalid XML"));
        return error;
    }
    const QDomElement root = tree->root.toElement();
    if (!root.isNull() && root.namespaceURI().isEmpty() && root.tagName() == u"error")
        return MySolvaneErrorDataPtr::create(text);
    return {};
}
