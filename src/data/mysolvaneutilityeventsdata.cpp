/*
 * Reads and edits the first event of a utility events document straight in the XML tree held by
 * TQVData. The getters go through eventText and event(), so each call walks the tree again and
 * sees what an earlier setStatus wrote.
 */
#include "mysolvaneutilityeventsdata.h"

#include "data/tqvxml.h"

MySolvaneUtilityEventsData::MySolvaneUtilityEventsData(const QString &text, QObject *parent)
    : TQVData(text, parent)
{
}

QDomElement MySolvaneUtilityEventsData::event() const
{
    return TQVXml::child(TQVXml::child(root(), QStringLiteral("events")), QStringLiteral("event"));
}

QString MySolvaneUtilityEventsData::eventText(const QString &name) const
{
    return TQVXml::childText(event(), name);
}

QString MySolvaneUtilityEventsData::status() const
{
    return eventText(QStringLiteral("status"));
}

void MySolvaneUtilityEventsData::setStatus(const QString &status)
{
    // An event that has no status element yet gets one here.
    TQVXml::setText(TQVXml::ensureChild(event(), QStringLiteral("status")), status);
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
