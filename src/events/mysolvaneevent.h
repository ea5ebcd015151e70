#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QString>

class MySolvaneCall;
using MySolvaneCallPtr = QSharedPointer<MySolvaneCall>;

// The one kind of outcome the service layer reports: a request that ended,
// a sign-in or refresh, or a step of the model's load and write-back.
class MySolvaneEvent
{
public:
    static inline const QString CONNECT = QStringLiteral("connect");
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString ERROR = QStringLiteral("error");
    static inline const QString SESSION_ERROR = QStringLiteral("sessionError");
    static inline const QString LOCATION_ERROR = QStringLiteral("locationError");

    explicit MySolvaneEvent(const QString &type = QString(), bool bubbles = false,
                            bool cancelable = false, const MySolvaneCallPtr &call = {});

    QString type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }
    // The request the event reports, on the failure events; null otherwise.
    MySolvaneCallPtr call() const { return m_call; }
    // The object that dispatched the event; null until it is dispatched.
    QObject *source() const { return m_source; }

    // A copy with the same type, flags and call, not yet dispatched.
    MySolvaneEvent clone() const;

private:
    friend class MySolvaneEventSource;

    QString m_type;
    bool m_bubbles = false;
    bool m_cancelable = false;
    MySolvaneCallPtr m_call;
    QPointer<QObject> m_source;
};
