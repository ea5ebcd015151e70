#pragma once

#include "views/base/tqvview.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace views {

// About ("About"): the application logo, the copyright text and two version
// lines, the application's and the thermostat's. Read once, when the screen
// opens.
class TQVAboutView : public views::TQVView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    // logoImage's picture name (without folder or density).
    Q_PROPERTY(QString logo READ logo CONSTANT)
    Q_PROPERTY(QString copyrightLabel READ copyrightLabel NOTIFY displayChanged)
    // Two lines joined by "\n"; plain text.
    Q_PROPERTY(QString versionLabel READ versionLabel NOTIFY displayChanged)

public:
    static inline const QString LOGO = QStringLiteral("tqvLogo1");

    explicit TQVAboutView(QObject *parent = nullptr);

    // The application's version label: the build's setting, unless a test
    // has set another; nullopt restores the build's.
    static QString applicationVersionLabel();
    static void setApplicationVersionLabel(const std::optional<QString> &label);

    QString logo() const { return LOGO; }
    QString copyrightLabel() const { return m_copyrightLabel; }
    QString versionLabel() const { return m_versionLabel; }

    AnalyticsViewData getAnalyticsData() const override;

signals:
    void displayChanged();

protected:
    // The base's (title), then the texts.
    void update() override;

private:
    static std::optional<QString> s_versionLabel;

    QString m_copyrightLabel;
    QString m_versionLabel;
};

} // namespace views
