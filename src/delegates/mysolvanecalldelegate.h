#pragma once

#include "imysolvanecalldelegate.h"
#include "xmldataparser.h"

#include <QPointer>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// Runs one call: signs it, sends it, reads the status and the Date and ETag
// headers, validates the body and ends the call with a result or an error
// record. It deletes itself once the call has its outcome.
class MySolvaneCallDelegate : public IMySolvaneCallDelegate
{
    Q_OBJECT
public:
    // The request is under way when the constructor returns.
    MySolvaneCallDelegate(const MySolvaneCallPtr &call, MySolvaneSession *session,
                          QNetworkAccessManager *manager);
    ~MySolvaneCallDelegate() override;

    void close() override;
    MySolvaneCallPtr call() const override { return m_call; }
    void setCall(const MySolvaneCallPtr &call) override { m_call = call; }
    MySolvaneSession *session() const override { return m_session; }
    void setSession(MySolvaneSession *session) override { m_session = session; }

protected:
    virtual void post();
    virtual void sendRequest();
    virtual QNetworkReply *createLoader();
    virtual void loaderOpenHandler();
    virtual void loaderHTTPStatusHandler();
    virtual void loaderHTTPResponseStatusHandler();
    virtual void loaderCompleteHandler();
    virtual void loaderErrorHandler();
    virtual void parseResult(const QString &text);
    virtual void cleanupLoader();

private:
    void finished();

    MySolvaneCallPtr m_call;
    QPointer<MySolvaneSession> m_session;
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_loader;
    std::unique_ptr<IMySolvaneResultParser> m_parser;
    bool m_done = false;
};
