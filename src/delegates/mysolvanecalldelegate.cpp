#include "mysolvanecalldelegate.h"

#include "net/httpdate.h"
#include "net/mysolvanenetwork.h"
#include "net/mysolvanesession.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

Q_LOGGING_CATEGORY(lcCall, "mytarsel.net.call")

namespace {

// True when the reply's error only reflects the HTTP status of a response
// that did arrive (4xx and 5xx), as opposed to a failed transfer.
bool isStatusError(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::NoError
            || (error >= QNetworkReply::ContentAccessDenied
                && error <= QNetworkReply::UnknownContentError)
            || error == QNetworkReply::ProtocolInvalidOperationError // 400
            || (error >= QNetworkReply::InternalServerError
                && error <= QNetworkReply::UnknownServerError);
}

// The last of the entity tags a repeated ETag header arrived joined into
// (", " between them, outside their quotes); a single value stays exactly as
// received.
QByteArray lastEntityTag(const QByteArray &value)
{
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) == '"')
            quoted = !quoted;
        else if (!quoted && value.at(i) == ',' && i + 1 < value.size() && value.at(i + 1) == ' ')
            start = i + 2;
    }
    return value.mid(start);
}

QByteArray formBody(const MySolvaneCall::FormFields &fields)
{
    QByteArray body;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!body.isEmpty())
            body += '&';
        body += MySolvaneSession::urlEncode(it.key()).toUtf8();
        body += '=';
        body += MySolvaneSession::urlEncode(it.value()).toUtf8();
    }
    return body;
}

} // namespace

MySolvaneCallDelegate::MySolvaneCallDelegate(const MySolvaneCallPtr &call,
                                             MySolvaneSession *session,
                                             QNetworkAccessManager *manager)
    : IMySolvaneCallDelegate(session),
      m_call(call),
      m_session(session),
      m_manager(manager),
      m_parser(std::make_unique<XMLDataParser>())
{
    if (!m_call) {
        qCWarning(lcCall) << "No call defined.";
        deleteLater();
        return;
    }
    post();
}

MySolvaneCallDelegate::~MySolvaneCallDelegate()
{
    cleanupLoader();
}

void MySolvaneCallDelegate::close()
{
    if (m_loader)
        m_loader->abort();
}

void MySolvaneCallDelegate::post()
{
    if (m_call->isOauth())
        MySolvaneSession::formatOauthCall(m_call);
    sendRequest();
}

void MySolvaneCallDelegate::sendRequest()
{
    m_loader = createLoader();
    if (!m_loader)
        return;
    connect(m_loader, &QNetworkReply::metaDataChanged, this, [this] {
        loaderHTTPResponseStatusHandler();
        loaderHTTPStatusHandler();
    });
    connect(m_loader, &QNetworkReply::finished, this, [this] {
        const QNetworkReply::NetworkError error = m_loader->error();
        const bool responded =
                m_loader->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (responded && isStatusError(error))
            loaderCompleteHandler();
        else
            loaderErrorHandler();
    });
    loaderOpenHandler();
}

QNetworkReply *MySolvaneCallDelegate::createLoader()
{
    QNetworkRequest request = MySolvaneNetwork::request(QUrl(m_call->url(), QUrl::StrictMode));
    for (const auto &[name, value] : m_call->headers())
        request.setRawHeader(name.toUtf8(), value.toUtf8());
    const QString method = m_call->method();
    qCDebug(lcCall) << method << m_call->url();
    if (method == u"POST") {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QStringLiteral("application/x-www-form-urlencoded"));
        return m_manager->post(request, formBody(m_call->args()));
    }
    if (method == u"GET")
        return m_manager->get(request);
    if (method == u"DELETE")
        return m_manager->deleteResource(request);
    return m_manager->sendCustomRequest(request, method.toUtf8());
}

void MySolvaneCallDelegate::loaderOpenHandler() { }

void MySolvaneCallDelegate::loaderHTTPStatusHandler()
{
    const QVariant status = m_loader->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        m_call->setHTTPStatus(status.toInt());
}

void MySolvaneCallDelegate::loaderHTTPResponseStatusHandler()
{
    // Header names in any letter case; a repeated header arrives joined with
    // ", ", and its later value counts (HttpDate::parse takes the last date).
    for (const auto &[name, value] : m_loader->rawHeaderPairs()) {
        const QByteArray lower = name.toLower();
        if (lower == "date")
            m_call->setTimestamp(HttpDate::parse(QString::fromLatin1(value)));
        else if (lower == "etag")
            m_call->setEtag(QString::fromLatin1(lastEntityTag(value)));
    }
}

void MySolvaneCallDelegate::loaderCompleteHandler()
{
    const QString body = QString::fromUtf8(m_loader->readAll());
    qCDebug(lcCall) << m_call->method() << m_call->url() << "answered" << m_call->HTTPStatus();
    cleanupLoader();
    parseResult(body);
    finished();
}

void MySolvaneCallDelegate::loaderErrorHandler()
{
    const QNetworkReply::NetworkError error = m_loader->error();
    const QString body = QString::fromUtf8(m_loader->readAll());
    qCDebug(lcCall) << m_call->method() << m_call->url() << "failed:" << error
                    << "status" << m_call->HTTPStatus();
    cleanupLoader();
    auto record = MySolvaneErrorDataPtr::create(body.isEmpty() ? QString() : body);
    if (body.isEmpty())
        record->setMessage(QString()); // no response: no message at all
    record->setCode(m_call->HTTPStatus() >= 400 ? m_call->HTTPStatus() : int(error));
    m_call->handleError(record);
    finished();
}

void MySolvaneCallDelegate::parseResult(const QString &text)
{
    const int status = m_call->HTTPStatus();
    if (status >= 400) {
        auto record = MySolvaneErrorDataPtr::create(text);
        record->setCode(status);
        m_call->handleError(record);
        return;
    }
    if (MySolvaneErrorDataPtr record = m_parser->validateResponse(text)) {
        record->setCode(status);
        m_call->handleError(record);
        return;
    }
    m_call->handleResult(m_parser->parse(text, m_call->url()));
}

void MySolvaneCallDelegate::cleanupLoader()
{
    if (!m_loader)
        return;
    m_loader->disconnect(this);
    m_loader->deleteLater();
    m_loader = nullptr;
}

void MySolvaneCallDelegate::finished()
{
    if (m_done)
        return;
    m_done = true;
    deleteLater();
}
