#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// An option of a stepper or a list: the text to show and the value to store.
struct OptionItem
{
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QVariant value MEMBER value)
public:
    QString label;
    QVariant value;

    bool operator==(const OptionItem &other) const = default;
};
