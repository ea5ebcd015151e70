#pragma once

#include "data/tqvdata.h"

// What a failed request left: the status (or, without a response, the HTTP
// client's error number) and the service's error message.
class MySolvaneErrorData : public TQVData
{
    Q_OBJECT
public:
    explicit MySolvaneErrorData(const QString &text = QString(), QObject *parent = nullptr);

    int code() const { return m_code; }
    void setCode(int code) { m_code = code; }

    // The root's <message> text; empty when the body parsed without one,
    // null when the body did not parse.
    QString message() const { return m_message; }
    void setMessage(const QString &message) { m_message = message; }

private:
    int m_code = 0;
    QString m_message;
};

using MySolvaneErrorDataPtr = QSharedPointer<MySolvaneErrorData>;
