#pragma once

#include <QAnyStringView>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QString>

#include <optional>

// The XML reader and writer rules every document record shares.
//
// Reading drops comments and processing instructions (the declaration among
// them), text nodes of whitespace alone and the whitespace at both ends of
// every text node. A text without markup reads as a lone text node, nothing
// at all as an empty text node; anything else than one root element fails.
//
// Writing is compact, without a declaration, and the written element carries
// on its start tag the declarations of every namespace it and its descendants
// use, rather than repeating them on each descendant.
namespace TQVXml {

struct Tree
{
    QDomDocument document; // owns the nodes of the tree
    QDomNode root;         // an element, or a text node
};

// nullopt when the text is not one well-formed root element, a plain text or
// empty, and for elements nested more than 256 deep.
std::optional<Tree> parse(const QString &text);

QString write(const QDomElement &element);

// A deep copy of the node in a document of its own.
Tree deepCopy(const QDomNode &node);

// Text of the element as the reader left it (no padding, no comments).
QString text(const QDomElement &element);

// The first child element of that name (its qualified name, as written);
// null when there is none or the parent is null.
QDomElement child(const QDomElement &parent, QAnyStringView name);
// Text of that child; the empty text when it is absent.
QString childText(const QDomElement &parent, QAnyStringView name);
// The child, appended as the last child when missing; null for a null parent.
QDomElement ensureChild(QDomElement parent, QAnyStringView name);
// Replaces the element's content by the text (nothing at all for the empty
// text); does nothing to a null element.
void setText(QDomElement element, const QString &text);

} // namespace TQVXml
