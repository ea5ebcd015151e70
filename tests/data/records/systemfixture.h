#pragma once

// Small system documents for the record tests, and a path walker of the
// tests' own, so that what a record reads or writes is checked against an
// independent reading of the tree.

#include "data/tqvsystemdata.h"
#include "data/tqvxml.h"

#include <QDomElement>
#include <QFile>
#include <QString>
#include <QStringList>

namespace SystemFixture {

inline QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

inline QString demoSystem()
{
    return readFile(QStringLiteral(MYTARSEL_SOURCE_DIR "/src/data/demo/system.xml"));
}

inline QString recordsFile(const QString &name)
{
    return readFile(QStringLiteral(MYTARSEL_TEST_DATA_DIR "/records/") + name);
}

// A system document with the given children of config and dealer_config.
inline QString systemDoc(const QString &config, const QString &dealerConfig = QString())
{
    return QStringLiteral("<system><config>%1</config><dealer_config>%2</dealer_config></system>")
            .arg(config, dealerConfig);
}

// The installer's settings most cases use: Fahrenheit, deadband 3, limits 90 and 60.
inline QString dealer(const QString &cfgdead = QStringLiteral("3"), const QString &maxhtsp = QStringLiteral("90"),
                      const QString &minclsp = QStringLiteral("60"), const QString &cfgem = QStringLiteral("f"))
{
    return QStringLiteral("<cfgdead>%1</cfgdead><maxhtsp>%2</maxhtsp><minclsp>%3</minclsp><cfgem>%4</cfgem>")
            .arg(cfgdead, maxhtsp, minclsp, cfgem);
}

// The element at a path such as "config/zones/zone#2/htsp", where "#id"
// picks the first child of that name with that id; null when a step is missing.
inline QDomElement find(const QDomNode &root, const QString &path)
{
    QDomElement e = root.toElement();
    for (const QString &step : path.split(QLatin1Char('/'))) {
        const qsizetype hash = step.indexOf(QLatin1Char('#'));
        const QString name = hash < 0 ? step : step.left(hash);
        QDomElement next = e.firstChildElement(name);
        if (hash >= 0) {
            const QString id = step.mid(hash + 1);
            while (!next.isNull() && next.attribute(QStringLiteral("id")) != id)
                next = next.nextSiblingElement(name);
        }
        e = next;
        if (e.isNull())
            break;
    }
    return e;
}

// The text at a path, or "(absent)".
inline QString textAt(const TQVData &record, const QString &path)
{
    const QDomElement e = find(record.xml(), path);
    return e.isNull() ? QStringLiteral("(absent)") : e.text();
}

inline QString written(const TQVData &record)
{
    return TQVXml::write(record.root());
}

inline QStringList ids(const QList<QDomElement> &elements)
{
    QStringList result;
    for (const QDomElement &e : elements)
        result.append(e.isNull() ? QStringLiteral("(empty)") : e.attribute(QStringLiteral("id")));
    return result;
}

} // namespace SystemFixture
