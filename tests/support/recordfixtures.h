#pragma once

#include <QDomElement>
#include <QFile>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// Records built from a test folder's fixture documents, and the small
// changes a test row makes to them before the screen reads them.
namespace RecordFixtures {

// The text of a fixture file; empty (with a warning) when it cannot be read.
inline QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("fixture %s cannot be read", qPrintable(path));
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

template<typename Record>
QSharedPointer<Record> load(const QString &path)
{
    return QSharedPointer<Record>::create(readFile(path));
}

// Sets the text of the element at a path of child names under the record's
// root ("dealer_config/cfgpgm"), following the first child of each name and
// creating what is missing. A null text removes the element instead.
template<typename Record>
void setText(const QSharedPointer<Record> &record, const QString &path, const QString &text)
{
    QDomElement element = record->root();
    const QStringList names = path.split(QLatin1Char('/'));
    for (const QString &name : names) {
        QDomElement child = element.firstChildElement(name);
        if (child.isNull()) {
            if (text.isNull())
                return;
            child = element.ownerDocument().createElement(name);
            element.appendChild(child);
        }
        element = child;
    }
    if (text.isNull()) {
        element.parentNode().removeChild(element);
        return;
    }
    while (element.hasChildNodes())
        element.removeChild(element.firstChild());
    if (!text.isEmpty())
        element.appendChild(element.ownerDocument().createTextNode(text));
}

} // namespace RecordFixtures
