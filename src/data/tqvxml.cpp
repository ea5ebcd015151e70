#include "tqvxml.h"

#include <algorithm>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace TQVXml {
namespace {

bool isBlank(const QString &text)
{
    for (QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

// Deepest nesting of elements a document may have. The service's documents
// are a handful of levels deep; a text nested far deeper is no document of
// theirs, and walking it would only wear down the stack.
constexpr int MAX_DEPTH = 256;

// Drops comments and processing instructions, trims text nodes and drops the
// ones left empty, through the whole subtree, without recursion. False when
// elements are nested deeper than MAX_DEPTH (the tree is then half cleaned).
bool clean(const QDomNode &top)
{
    QDomNode parent = top;
    QDomNode child = top.firstChild();
    int depth = 0;
    while (true) {
        if (child.isNull()) {
            if (depth == 0)
                return true;
            child = parent.nextSibling();
            parent = parent.parentNode();
            --depth;
            continue;
        }
        const QDomNode next = child.nextSibling();
        if (child.isComment() || child.isProcessingInstruction()) {
            parent.removeChild(child);
        } else if (child.isText() || child.isCDATASection()) {
            // nodeValue, since toCharacterData() gives a null node for CDATA.
            const QString value = child.nodeValue();
            const QString trimmed = value.trimmed();
            if (trimmed.isEmpty())
                parent.removeChild(child);
            else if (trimmed.size() != value.size())
                child.setNodeValue(trimmed);
        } else if (child.isElement()) {
            if (++depth > MAX_DEPTH)
                return false;
            parent = child;
            child = child.firstChild();
            continue;
        }
        child = next;
    }
}

// What stands at the top level of a text that QDomDocument refused: nothing
// but declarations and comments, a single plain text, or something else.
enum class TopLevel { Empty, PlainText, Invalid };

TopLevel classifyUnparsed(const QString &text)
{
    if (isBlank(text))
        return TopLevel::Empty;
    if (!text.contains(QLatin1Char('<')))
        return TopLevel::PlainText;
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            return TopLevel::Invalid;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                return TopLevel::Invalid;
            break;
        default:
            break;
        }
    }
    // Only a declaration, comments or processing instructions: an empty document.
    return reader.error() == QXmlStreamReader::PrematureEndOfDocumentError
                    || reader.error() == QXmlStreamReader::NoError
            ? TopLevel::Empty
            : TopLevel::Invalid;
}

Tree textTree(const QString &text)
{
    Tree tree;
    tree.root = tree.document.createTextNode(text);
    return tree;
}

using Namespaces = QList<std::pair<QString, QString>>; // prefix, uri

void addNamespace(Namespaces &namespaces, const QString &prefix, const QString &uri)
{
    if (uri.isEmpty())
        return;
    for (const auto &ns : std::as_const(namespaces)) {
        if (ns.first == prefix)
            return;
    }
    namespaces.append({ prefix, uri });
}

void collectNamespaces(const QDomElement &element, Namespaces &namespaces)
{
    addNamespace(namespaces, element.prefix(), element.namespaceURI());
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attr = attributes.item(i).toAttr();
        addNamespace(namespaces, attr.prefix(), attr.namespaceURI());
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        collectNamespaces(child, namespaces);
}

QString localName(const QDomNode &node)
{
    return node.localName().isEmpty() ? node.nodeName() : node.localName();
}

// Declares the prefix on the start tag being written (or, before
// writeStartElement, on the next one) when the scope binds it to another
// namespace or not at all: a prefix that a nested element binds anew keeps
// its own namespace, instead of the writer making up a prefix for each use.
void declareInScope(QXmlStreamWriter &writer, Namespaces &scope, const QString &prefix, const QString &uri)
{
    if (uri.isEmpty())
        return;
    auto bound = std::find_if(scope.begin(), scope.end(), [&](const auto &ns) { return ns.first == prefix; });
    if (bound != scope.end() && bound->second == uri)
        return;
    if (bound != scope.end())
        bound->second = uri;
    else
        scope.append({ prefix, uri });
    if (prefix.isEmpty())
        writer.writeDefaultNamespace(uri);
    else
        writer.writeNamespace(uri, prefix);
}

void writeElement(QXmlStreamWriter &writer, const QDomElement &element, Namespaces scope, bool nested)
{
    // A declaration made while the parent's start tag is still open would
    // land on the parent, beside the parent's own, so close that tag first.
    if (nested)
        writer.writeCharacters(QString());
    declareInScope(writer, scope, element.prefix(), element.namespaceURI());
    if (element.namespaceURI().isEmpty())
        writer.writeStartElement(element.tagName());
    else
        writer.writeStartElement(element.namespaceURI(), localName(element));
    // QDom keeps attributes in a hash, so their order changes from run to run;
    // write them sorted by name so that the same tree always gives the same text.
    const QDomNamedNodeMap attributes = element.attributes();
    QList<QDomAttr> sorted;
    sorted.reserve(attributes.count());
    for (int i = 0; i < attributes.count(); ++i)
        sorted.append(attributes.item(i).toAttr());
    std::sort(sorted.begin(), sorted.end(),
              [](const QDomAttr &a, const QDomAttr &b) { return a.name() < b.name(); });
    for (const QDomAttr &attr : std::as_const(sorted)) {
        if (!attr.prefix().isEmpty())
            declareInScope(writer, scope, attr.prefix(), attr.namespaceURI());
    }
    for (const QDomAttr &attr : std::as_const(sorted)) {
        if (attr.namespaceURI().isEmpty())
            writer.writeAttribute(attr.name(), attr.value());
        else
            writer.writeAttribute(attr.namespaceURI(), localName(attr), attr.value());
    }
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            writeElement(writer, child.toElement(), scope, true);
        else if (child.isCDATASection())
            writer.writeCDATA(child.nodeValue());
        else if (child.isText())
            writer.writeCharacters(child.nodeValue());
    }
    writer.writeEndElement();
}

} // namespace

std::optional<Tree> parse(const QString &text)
{
    Tree tree;
    if (tree.document.setContent(text, true)) {
        if (!clean(tree.document))
            return std::nullopt;
        tree.root = tree.document.documentElement();
        return tree;
    }
    switch (classifyUnparsed(text)) {
    case TopLevel::Empty:
        return textTree(QString());
    case TopLevel::PlainText:
        return textTree(text.trimmed());
    case TopLevel::Invalid:
        break;
    }
    return std::nullopt;
}

QString write(const QDomElement &element)
{
    QString out;
    if (element.isNull())
        return out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(false);
    Namespaces namespaces;
    collectNamespaces(element, namespaces);
    // Declarations made before the start tag land on that start tag.
    for (const auto &[prefix, uri] : std::as_const(namespaces)) {
        if (prefix.isEmpty())
            writer.writeDefaultNamespace(uri);
        else
            writer.writeNamespace(uri, prefix);
    }
    writeElement(writer, element, namespaces, false);
    return out;
}

Tree deepCopy(const QDomNode &node)
{
    Tree tree;
    if (node.isNull())
        return tree;
    tree.root = tree.document.importNode(node, true);
    if (tree.root.isElement())
        tree.document.appendChild(tree.root);
    return tree;
}

QString text(const QDomElement &element)
{
    return element.isNull() ? QString() : element.text();
}

QDomElement child(const QDomElement &parent, QAnyStringView name)
{
    if (parent.isNull())
        return QDomElement();
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (QAnyStringView::equal(e.tagName(), name))
            return e;
    }
    return QDomElement();
}

QString childText(const QDomElement &parent, QAnyStringView name)
{
    return text(child(parent, name));
}

QDomElement ensureChild(QDomElement parent, QAnyStringView name)
{
    if (parent.isNull())
        return QDomElement();
    QDomElement found = child(parent, name);
    if (found.isNull())
        found = parent.appendChild(parent.ownerDocument().createElement(name.toString())).toElement();
    return found;
}

void setText(QDomElement element, const QString &text)
{
    if (element.isNull())
        return;
    while (!element.firstChild().isNull())
        element.removeChild(element.firstChild());
    if (!text.isEmpty())
        element.appendChild(element.ownerDocument().createTextNode(text));
}

} // namespace TQVXml
