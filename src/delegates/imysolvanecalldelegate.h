#pragma once

#include "net/mysolvanecall.h"

#include <QObject>

class MySolvaneSession;

// A runner of one request.
class IMySolvaneCallDelegate : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Stops the transfer; a failure to do so is ignored.
    virtual void close() = 0;
    virtual MySolvaneCallPtr call() const = 0;
    virtual void setCall(const MySolvaneCallPtr &call) = 0;
    virtual MySolvaneSession *session() const = 0;
    virtual void setSession(MySolvaneSession *session) = 0;
};
