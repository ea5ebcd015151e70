/*
 * Holds one request with its headers and outcome, and raises that outcome as an event unless the
 * session it was tied to has signed out since. setSession() notes the session's generation, and
 * both outcome handlers compare it with the current one after storing the result, so a dropped
 * call still holds its data or error.
 */
#include "mysolvanecall.h"

#include "net/mysolvanesession.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCall)

MySolvaneCallPtr MySolvaneCall::create(const QString &url, const QString &method,
                                       const FormFields &args)
{
    // With deleteLater, a last reference dropped inside one of the call's own handlers does not
    // destroy the object while it is still emitting.
    return MySolvaneCallPtr(new MySolvaneCall(url, method, args), &QObject::deleteLater);
}

MySolvaneCallPtr MySolvaneCall::fromEvent(const MySolvaneEvent &event)
{
    if (event.call())
        return event.call();
    if (auto *call = qobject_cast<MySolvaneCall *>(event.source()))
        return call->sharedFromThis();
    return {};
}

MySolvaneCall::MySolvaneCall(const QString &url, const QString &method, const FormFields &args)
    : m_url(url), m_method(method), m_args(args)
{
}

QString MySolvaneCall::header(const QString &name) const
{
    for (const Header &header : m_headers) {
        if (header.first == name)
            return header.second;
    }
    return QString();
}

void MySolvaneCall::setRequestHeader(const QString &name, const QString &value)
{
    // Names are compared case-sensitively, and replacing in place keeps the header's position.
    for (Header &header : m_headers) {
        if (header.first == name) {
            header.second = value;
            return;
        }
    }
    m_headers.append({ name, value });
}

void MySolvaneCall::setSession(MySolvaneSession *session)
{
    m_session = session;
    m_sessionGeneration = session ? session->generation() : 0;
}

bool MySolvaneCall::isFromEndedSession() const
{
    return m_session && m_session->generation() != m_sessionGeneration;
}

void MySolvaneCall::handleResult(const TQVDataPtr &record)
{
    m_data = record;
    // The timestamp is copied here, so setTimestamp() has to come before handleResult() for the
    // record to carry it.
    if (m_data)
        m_data->setResponseTimestamp(m_timestamp);
    m_success = true;
    if (isFromEndedSession()) {
        qCDebug(lcCall) << m_method << m_url << "answered after a sign-out; dropped";
        return;
    }
    dispatchEvent(MySolvaneEvent::COMPLETE);
}

void MySolvaneCall::handleError(const MySolvaneErrorDataPtr &record)
{
    m_error = record;
    m_success = false;
    if (isFromEndedSession()) {
        qCDebug(lcCall) << m_method << m_url << "failed after a sign-out; dropped";
        return;
    }
    dispatchEvent(MySolvaneEvent::ERROR, sharedFromThis());
}
