#pragma once

#include "views/base/tqvview.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace views {

// The servicing dealer ("Servicing Dealer"): the dealer's address block and
// the logo of the system's brand. Read once, when the screen opens.
class TQVServiceView : public views::TQVView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    // serviceLabel: six lines joined by "\n" ("For Service, Call:", name,
    // street 1, street 2, phone, address on the web); an absent one stays as
    // an empty line. Plain text, no links.
    Q_PROPERTY(QString serviceLabel READ serviceLabel NOTIFY displayChanged)
    // brandImage: the logo's picture name (the brand code, "brisdale", ...),
    // or "" for no logo.
    Q_PROPERTY(QString brandImage READ brandImage NOTIFY displayChanged)

public:
    explicit TQVServiceView(QObject *parent = nullptr);

    QString serviceLabel() const { return m_serviceLabel; }
    QString brandImage() const { return m_brandImage; }

    AnalyticsViewData getAnalyticsData() const override;

signals:
    void displayChanged();

protected:
    // The base's (title), then the address block and the logo.
    void update() override;
    void updateBrand();

private:
    QString m_serviceLabel;
    QString m_brandImage;
};

} // namespace views
