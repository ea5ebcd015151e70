#pragma once

#include "views/base/tqvview.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace views {

// The hidden Wi-Fi menu, opened by a long press on the setup menu's Wi-Fi
// tile: one button, which opens the service-address screen. Back returns to
// the setup menu, done to the home screen.
class TQVWifiMenuView : public views::TQVView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    Q_PROPERTY(QString changeUrlButtonLabel READ changeUrlButtonLabel CONSTANT)

public:
    static inline const QString CHANGE_URL_BUTTON = QStringLiteral("changeUrlButton");
    // The screen kind changeUrlButton opens.
    static inline const QString WIFI_API_URL_VIEW = QStringLiteral("TQVWifiApiUrlView");

    explicit TQVWifiMenuView(QObject *parent = nullptr);

    QString changeUrlButtonLabel() const { return m_changeUrlButtonLabel; }

    // A tap on changeUrlButton (or its accessibility press).
    Q_INVOKABLE void changeUrlClicked() { navClickHandler(); }

    // "Wifi Menu".
    AnalyticsViewData getAnalyticsData() const override;

protected:
    void navClickHandler();

private:
    QString m_changeUrlButtonLabel;
};

} // namespace views
