#include "mysolvaneeventsource.h"

MySolvaneEventSource::MySolvaneEventSource(QObject *parent) : QObject(parent) { }

void MySolvaneEventSource::dispatchEvent(const QString &type, const MySolvaneCallPtr &call)
{
    dispatchEvent(MySolvaneEvent(type, false, false, call));
}

void MySolvaneEventSource::dispatchEvent(const MySolvaneEvent &event)
{
    MySolvaneEvent dispatched = event.m_source ? event.clone() : event;
    dispatched.m_source = this;
    const QString &type = dispatched.type();
    if (type == MySolvaneEvent::COMPLETE)
        emit complete(dispatched);
    else if (type == MySolvaneEvent::ERROR)
        emit error(dispatched);
    else if (type == MySolvaneEvent::CONNECT)
        emit connected(dispatched);
    else if (type == MySolvaneEvent::SESSION_ERROR)
        emit sessionError(dispatched);
    else if (type == MySolvaneEvent::LOCATION_ERROR)
        emit locationError(dispatched);
}
