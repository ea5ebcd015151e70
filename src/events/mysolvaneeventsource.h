#pragma once

#include "mysolvaneevent.h"

#include <QObject>

// Base of everything that raises MySolvaneEvents: the request record, the
// session and the model. Each event type has its own signal; listeners connect
// (directly) before starting the operation and disconnect in their handler, so
// delivery is synchronous and in the order the listeners were added.
class MySolvaneEventSource : public QObject
{
    Q_OBJECT
public:
    explicit MySolvaneEventSource(QObject *parent = nullptr);

    // Raises the event on this source. An event that another source already
    // dispatched reaches the listeners as a copy whose source is this object.
    void dispatchEvent(const MySolvaneEvent &event);
    void dispatchEvent(const QString &type, const MySolvaneCallPtr &call = {});

signals:
    void connected(const MySolvaneEvent &event);   // "connect"
    void complete(const MySolvaneEvent &event);
    void error(const MySolvaneEvent &event);
    void sessionError(const MySolvaneEvent &event);
    void locationError(const MySolvaneEvent &event);
};
