#pragma once

#include <QDomElement>
#include <QList>

// The Atom (RFC 4287) links that lead from one service document to the next.
namespace AtomLinks {

inline constexpr char NAMESPACE[] = "http://www.w3.org/2005/Atom";

// The Atom <link> children of the element, in document order.
QList<QDomElement> links(const QDomElement &element);
// The href of the element's first Atom link; empty when it has none.
QString firstHref(const QDomElement &element);
// The title of the element's first Atom link; empty when it has none.
QString firstTitle(const QDomElement &element);
// The href of the first Atom link whose rel contains the text; empty when none.
QString hrefByRelation(const QDomElement &element, const QString &relation);

} // namespace AtomLinks
