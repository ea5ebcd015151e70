#pragma once

#include "components/radiogroup.h"
#include "views/base/tqvmodalbackview.h"

#include <QRegularExpression>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace views {

// The base address of the service's web API: a scheme and a host with an
// optional port, kept in the stored item "apiUrl". Done stores a changed
// address, applies it to the session and then always signs out (keeping the
// stored user) to the sign-in screen, whose next sign-in goes to the address
// in force. Back, and the device back key, leave without storing anything.
//
// The layout shows protocolGroup's two rows as radio choices (choose(index)
// from a tap), a one-line input bound to domainText with domainLabel beside
// it; its Enter calls domainInputEnter(), and on focusReleaseRequested() the
// layout takes the focus from the input (closing an on-screen keyboard).
class TQVWifiApiUrlView : public views::TQVModalBackView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    Q_PROPERTY(RadioGroup *protocolGroup READ protocolGroup CONSTANT)
    Q_PROPERTY(QString domainText READ domainText WRITE setDomainText NOTIFY domainTextChanged)
    Q_PROPERTY(QString domainLabel READ domainLabel CONSTANT)

public:
    static inline const QString HTTP_BUTTON = QStringLiteral("httpButton");
    static inline const QString HTTPS_BUTTON = QStringLiteral("httpsButton");
    static inline const QString SCHEME_HTTP = QStringLiteral("http:");
    static inline const QString SCHEME_HTTPS = QStringLiteral("https:");

    // Scheme (group 1) "//" authority (group 2: host, then a colon and the
    // port when present), then path, query and fragment; letter case ignored.
    static const QRegularExpression URL_PATTERN;

    explicit TQVWifiApiUrlView(QObject *parent = nullptr);

    RadioGroup *protocolGroup() const { return m_protocolGroup; }
    QString domainText() const { return m_domainText; }
    void setDomainText(const QString &text);
    QString domainLabel() const { return m_domainLabel; }
    // The stored address as the pattern matched it when the screen was
    // shown; empty when nothing was stored or it did not match.
    QString original() const { return m_original; }

    // Enter in the input: the focus goes; nothing is saved.
    Q_INVOKABLE void domainInputEnter() { domainInputEnterHandler(); }

    // "Wifi Menu", as the Wi-Fi menu's.
    AnalyticsViewData getAnalyticsData() const override;

signals:
    void domainTextChanged();
    void focusReleaseRequested();

protected:
    // The back and done labels ("BACK", "wifi.save").
    void init() override;
    // The title; the stored address into the scheme choice and the input.
    void update() override;
    // Leave one screen down without storing or signing out.
    void backClickHandler() override;
    void backKeyPressedHandler(BackKeyEvent &event) override;
    // Stores the address when it changed, then signs out; once.
    void doneClickHandler() override;
    void domainInputEnterHandler();

    // Stores the value, applies it to the session and, outside demo mode,
    // refreshes the session at the address now in force.
    void saveApiUrl(const QString &value);
    void logout();

private:
    RadioGroup *m_protocolGroup;
    QString m_domainText;
    QString m_domainLabel;
    QString m_original;
    bool m_signedOut = false;
};

} // namespace views
