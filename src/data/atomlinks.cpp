/*
 * Finds Atom link elements among an element's direct children and reads one attribute of the first
 * that fits. The lookups all go through links(), so they share its namespace test and document
 * order.
 */
#include "atomlinks.h"

namespace AtomLinks {

QList<QDomElement> links(const QDomElement &element)
{
    QList<QDomElement> result;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // Comparing namespace and local name accepts any prefix, such as atom:link. A document
        // parsed without namespace processing has no local names, so nothing matches there.
        if (child.namespaceURI() == QLatin1String(NAMESPACE) && child.localName() == u"link")
            result.append(child);
    }
    return result;
}

QString firstHref(const QDomElement &element)
{
    const QList<QDomElement> all = links(element);
    return all.isEmpty() ? QString() : all.first().attribute(QStringLiteral("href"));
}

QString firstTitle(const QDomElement &element)
{
    const QList<QDomElement> all = links(element);
    return all.isEmpty() ? QString() : all.first().attribute(QStringLiteral("title"));
}

QString hrefByRelation(const QDomElement &element, const QString &relation)
{
    for (const QDomElement &link : links(element)) {
        // A case-sensitive substring test: "edit" also fits a rel of "edit-media", and the earlier
        // of the two links wins.
        if (link.attribute(QStringLiteral("rel")).contains(relation))
            return link.attribute(QStringLiteral("href"));
    }
    return QString();
}

} // namespace AtomLinks
