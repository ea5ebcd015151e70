#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>

// What a screen reports to the usage analytics when it is shown: its screen
// name (sent as the hit's "cd") and further query parameters of the hit, which
// replace the hit's own value of the same key. Set on construction, read only.
class AnalyticsViewData
{
    Q_GADGET
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantMap parameters READ parametersMap CONSTANT)

public:
    using Parameters = QMap<QString, QString>;

    explicit AnalyticsViewData(const QString &title = QString(), const Parameters &parameters = {});

    // Never null: "" when none was given.
    QString title() const { return m_title; }
    // Empty when none were given.
    Parameters parameters() const { return m_parameters; }

    bool operator==(const AnalyticsViewData &other) const = default;

private:
    QVariantMap parametersMap() const;

    QString m_title;
    Parameters m_parameters;
};

