#pragma once

#include "data/tqvdata.h"
#include "errors/mysolvaneerrordata.h"
#include "events/mysolvaneeventsource.h"

#include <QDateTime>
#include <QEnableSharedFromThis>
#include <QList>
#include <QMap>
#include <QPointer>

class MySolvaneSession;

// One request to the service and its outcome. Build it with create(), connect
// to complete and error, and hand it to MySolvaneSession::post().
class MySolvaneCall : public MySolvaneEventSource, public QEnableSharedFromThis<MySolvaneCall>
{
    Q_OBJECT
public:
    using Header = std::pair<QString, QString>;
    using FormFields = QMap<QString, QString>;

    static MySolvaneCallPtr create(const QString &url, const QString &method = QStringLiteral("GET"),
                                   const FormFields &args = {});
    // The request an event reports: its call, else its source (a request's
    // "complete" carries no call).
    static MySolvaneCallPtr fromEvent(const MySolvaneEvent &event);

    QString url() const { return m_url; }
    QString method() const { return m_method; }
    const QList<Header> &headers() const { return m_headers; }
    QString header(const QString &name) const;
    // The first header of exactly that name takes the value; else it is appended.
    void setRequestHeader(const QString &name, const QString &value);
    const FormFields &args() const { return m_args; }

    bool isOauth() const { return m_isOauth; }
    void setIsOauth(bool isOauth) { m_isOauth = isOauth; }

    int HTTPStatus() const { return m_httpStatus; }
    void setHTTPStatus(int status) { m_httpStatus = status; }
    QDateTime timestamp() const { return m_timestamp; }
    void setTimestamp(const QDateTime &timestamp) { m_timestamp = timestamp; }
    QString etag() const { return m_etag; }
    void setEtag(const QString &etag) { m_etag = etag; }

    TQVDataPtr data() const { return m_data; }
    MySolvaneErrorDataPtr error() const { return m_error; }
    bool success() const { return m_success; }

    MySolvaneSession *session() const { return m_session; }
    // The call belongs to the session as it is now (its generation): once
    // the session signs out, the call's outcome raises nothing.
    void setSession(MySolvaneSession *session);
    bool isFromEndedSession() const;

    QMap<QString, QString> &oauthData() { return m_oauthData; }
    const QMap<QString, QString> &oauthData() const { return m_oauthData; }

    // Outcome: exactly one of these ends a call. A call of an ended session
    // takes its outcome and raises nothing.
    void handleResult(const TQVDataPtr &record);
    void handleError(const MySolvaneErrorDataPtr &record);

private:
    MySolvaneCall(const QString &url, const QString &method, const FormFields &args);

    QString m_url;
    QString m_method;
    QList<Header> m_headers;
    FormFields m_args;
    bool m_isOauth = true;
    int m_httpStatus = 0;
    QDateTime m_timestamp;
    TQVDataPtr m_data;
    MySolvaneErrorDataPtr m_error;
    MySolvaneSession *m_session = nullptr;
    quint64 m_sessionGeneration = 0;
    bool m_success = false;
    QString m_etag;
    QMap<QString, QString> m_oauthData;
};
