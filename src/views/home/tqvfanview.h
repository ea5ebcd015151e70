#pragma once

#include "views/home/tqvchoiceview.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace views {

// The fan mode: auto and either low, med and high or a single on choice
// (the continuous fan), by the indoor unit's type; a choice that is not
// shown also leaves the layout.
class TQVFanView : public views::TQVChoiceView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")

public:
    static inline const QString AUTO_BUTTON = QStringLiteral("autoButton");
    static inline const QString LOW_BUTTON = QStringLiteral("lowButton");
    static inline const QString MED_BUTTON = QStringLiteral("medButton");
    static inline const QString HIGH_BUTTON = QStringLiteral("highButton");
    static inline const QString ON_BUTTON = QStringLiteral("onButton");

    // Indoor units whose fan runs at low, med and high.
    static const QStringList SPEED_IDU_TYPES;

    explicit TQVFanView(QObject *parent = nullptr);

    // "Fan".
    AnalyticsViewData getAnalyticsData() const override;

protected:
    // The title; the speeds or the on choice; the fan mode selected.
    void update() override;
    // continuous: the on choice shows and low, med and high are hidden; else the reverse.
    void showContinuousFan(bool continuous);
    // The system's fan mode.
    void updateModel() override;
};

} // namespace views
