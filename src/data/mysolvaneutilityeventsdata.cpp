#include "mysolvaneutilityeventsdata.h"

#include "data/tqvxml.h"

namespace {

QDomElement childNamed(const QDomElement &parent, const QString &name)
{
    if (parent.isNull())
        return QDomElement();
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == name)
            return e;
    }
    return QDomElement();
}

} // namespace

MySolvaneUtilityEventsData::MySolvaneUtilityEventsData(const QString &text, QObject *parent)
    : TQVData(text, parent)
{
}

QDomElement MySolvaneUtilityEventsData::event() const
{
    return childNamed(childNamed(root(), QStringLiteral("events")), QStringLiteral("event"));
}

QString MySolvaneUtilityEventsData::eventText(const QString &name) const
{
    return TQVXml::text(childNamed(event(), name));
}

QString MySolvaneUtilityEventsData::status() const
{
    return eventText(QStringLiteral("status"));
}

void MySolvaneUtilityEventsData::setStatus(const QString &status)
{
    QDomElement current = event();
    if (current.isNull())
        return;
    QDomElement element = childNamed(current, QStringLiteral("status"));
    if (element.isNull())
        element = current.appendChild(current.ownerDocument().createElement(QStringLiteral("status"))).toElement();
    while (!element.firstChild().isNull())
        element.removeChild(element.firstChild());
    if (!status.isEmpty())
        element.appendChild(element.ownerDocument().createTextNode(status));
}

QString MySolvaneUtilityEventsData::type() const
{
    return eventText(QStringLiteral("type"));
}

QString MySolvaneUtilityEventsData::endDate() const
{
    return eventText(QStringLiteral("endDate"));
}

QString MySolvaneUtilityEventsData::message() const
{
    return eventText(QStringLiteral("message"));
}
