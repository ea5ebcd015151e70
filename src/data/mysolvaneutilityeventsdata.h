#pragma once

#include "data/tqvdata.h"

#include <QString>

// The record of a utility events document: the first events/event is the one
// reported. Every reader gives the empty text, and the setter does nothing,
// when the document holds no event.
class MySolvaneUtilityEventsData : public TQVData
{
    Q_OBJECT
public:
    static inline const QString UTILITY_STATUS_STARTED = QStringLiteral("started");
    static inline const QString UTILITY_STATUS_OVERRIDDEN = QStringLiteral("overridden");
    static inline const QString UTILITY_TYPE_PRICE = QStringLiteral("price");
    static inline const QString UTILITY_TYPE_DEMAND = QStringLiteral("demand");
    static inline const QString UTILITY_TYPE_MESSAGE = QStringLiteral("message");
    static inline const QString UTILITY_TYPE_NONE = QStringLiteral("none");

    explicit MySolvaneUtilityEventsData(const QString &text = QString(), QObject *parent = nullptr);

    QString status() const;
    void setStatus(const QString &status);
    QString type() const;
    QString endDate() const;
    QString message() const;

private:
    QDomElement event() const;
    QString eventText(const QString &name) const;
};
