#include "mysolvaneerrordata.h"

MySolvaneErrorData::MySolvaneErrorData(const QString &text, QObject *parent)
    : TQVData(text, parent)
{
    if (!hasXml())
        return;
    // Not null even when there is no such element: the body did parse.
    m_message = QLatin1String("");
    const QDomElement message = root().firstChildElement(QStringLiteral("message"));
    if (!message.isNull())
        m_message = message.text();
}
