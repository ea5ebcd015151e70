#include "views/setup/tqvwifiapiurlview.h"

#include "data/model.h"
#include "net/mysolvanesession.h"
#include "views/base/screennavigator.h"
#include "views/setup/setupsignout.h"

#include <utility>

namespace views {

// The fragment's "." is spelled out so that, as in ECMAScript, it stops at
// every line terminator.
const QRegularExpression TQVWifiApiUrlView::URL_PATTERN(
        QStringLiteral("(\\w+:)//(([^:/]+):?(\\d+)?)(/[^?#]*)?(\\?[^#]*)?(#[^\\n\\r\\x{2028}\\x{2029}]*)?"),
        QRegularExpression::CaseInsensitiveOption);

TQVWifiApiUrlView::TQVWifiApiUrlView(QObject *parent)
    : TQVModalBackView(parent), m_protocolGroup(new RadioGroup(this))
{
    //: Title of the screen where the service's address is set
    //% "Service Address"
    setTitle(Model::text(QT_TRID_NOOP("wifiApiUrl.title")));
    //: Label of the input for the service's host and optional port
    //% "Host and optional port"
    m_domainLabel = Model::text(QT_TRID_NOOP("wifiApiUrl.domain"));
    m_protocolGroup->setChoices({
            //: Choice of the unencrypted scheme for the service's address
            //% "http://"
            { HTTP_BUTTON, Model::text(QT_TRID_NOOP("wifiApiUrl.http")), SCHEME_HTTP },
            //: Choice of the encrypted scheme for the service's address
            //% "https://"
            { HTTPS_BUTTON, Model::text(QT_TRID_NOOP("wifiApiUrl.https")), SCHEME_HTTPS },
    });
}

void TQVWifiApiUrlView::setDomainText(const QString &text)
{
    if (m_domainText == text)
        return;
    m_domainText = text;
    emit domainTextChanged();
}

AnalyticsViewData TQVWifiApiUrlView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Wifi Menu"));
}

void TQVWifiApiUrlView::init()
{
    TQVModalBackView::init();
    //: Done button of the service-address screen: stores the address and signs out
    //% "Save"
    setDoneButtonLabel(Model::text(QT_TRID_NOOP("wifi.save")));
}

void TQVWifiApiUrlView::update()
{
    TQVModalBackView::update();
    const QRegularExpressionMatch match =
            URL_PATTERN.match(Model::getLocalItem(Model::LOCAL_STORAGE_API_URL).trimmed());
    // Without a usable stored address the encrypted scheme is offered, so
    // that typing a host alone never sends the credentials in clear text.
    const QString scheme = match.hasMatch() ? match.captured(1).toLower() : QString();
    m_protocolGroup->selectValue(scheme == SCHEME_HTTP ? SCHEME_HTTP : SCHEME_HTTPS);
    if (!match.hasMatch())
        return;
    setDomainText(match.captured(2));
    m_original = match.captured(0);
}

void TQVWifiApiUrlView::backClickHandler()
{
    popView();
}

void TQVWifiApiUrlView::backKeyPressedHandler(BackKeyEvent &event)
{
    // Exactly one screen down: the stack's own back does not follow.
    event.cancel();
    popView();
}

void TQVWifiApiUrlView::doneClickHandler()
{
    // A second tap before the sign-in screen shows stores and sends nothing more.
    if (std::exchange(m_signedOut, true))
        return;
    const QString domain = m_domainText.trimmed();
    if (domain.isEmpty()) {
        // An emptied field clears the override; nothing stored, nothing to clear.
        if (!m_original.isEmpty())
            saveApiUrl(QString());
    } else {
        const QString selected = m_protocolGroup->selectedValue().toString();
        const QString scheme = selected.isEmpty() ? SCHEME_HTTPS : selected;
        QString address = scheme + QStringLiteral("//") + domain;
        // Anything typed after the host and port (path, query, fragment) is dropped.
        const QRegularExpressionMatch match = URL_PATTERN.match(address);
        if (match.hasMatch())
            address = match.captured(1) + QStringLiteral("//") + match.captured(2);
        if (m_original.toLower() != address.toLower())
            saveApiUrl(address);
    }
    logout();
}

void TQVWifiApiUrlView::domainInputEnterHandler()
{
    emit focusReleaseRequested();
}

void TQVWifiApiUrlView::saveApiUrl(const QString &value)
{
    Model::saveLocalItem(Model::LOCAL_STORAGE_API_URL, value);
    Model::initSession();
    // Nobody is signed in during the demo, and the demo sends nothing.
    if (!Model::demoMode)
        MySolvaneSession::instance()->refreshSession();
}

void TQVWifiApiUrlView::logout()
{
    SetupSignOut::signOut(navigator(), SetupSignOut::StoredUser::Keep);
}

} // namespace views
