#pragma once

#include "views/home/tqvchoiceview.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace views {

// The system mode: off, heat, cool, auto or emergency heat. Which choices
// show and which can be chosen follow the outdoor and indoor units' types and
// the installer's settings; a choice that is not shown also leaves the layout.
class TQVModeView : public views::TQVChoiceView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")

public:
    static inline const QString OFF_BUTTON = QStringLiteral("offButton");
    static inline const QString HEAT_BUTTON = QStringLiteral("heatButton");
    static inline const QString COOL_BUTTON = QStringLiteral("coolButton");
    static inline const QString AUTO_BUTTON = QStringLiteral("autoButton");
    static inline const QString EHEAT_BUTTON = QStringLiteral("eheatButton");

    // Outdoor units that allow emergency heat, and indoor units that forbid it
    // (the empty text, an indoor unit of no known type, among them).
    static const QStringList EHEAT_ODU_TYPES;
    static const QStringList NO_EHEAT_IDU_TYPES;

    explicit TQVModeView(QObject *parent = nullptr);

    // "Mode".
    AnalyticsViewData getAnalyticsData() const override;

protected:
    // The title; which choices show and can be chosen; the system mode selected.
    void update() override;
    // The system mode.
    void updateModel() override;
};

} // namespace views
