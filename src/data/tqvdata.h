#pragma once

#include "tqvxml.h"

#include <QDateTime>
#include <QDomElement>
#include <QObject>
#include <QSharedPointer>

// Base of every document record: the response text as received, the tree
// parsed from it and the time the service produced it. Records read and write
// their fields in the tree on demand, so the tree is always the document to send.
class TQVData : public QObject
{
    Q_OBJECT
public:
    // A null text is "no text": the tree is then an empty text node. A text
    // that does not parse leaves the record with no tree at all.
    explicit TQVData(const QString &text = QString(), QObject *parent = nullptr);
    ~TQVData() override;

    virtual QString rawResult() const;
    virtual QDomNode xml() const;
    virtual void setResponseTimestamp(const QDateTime &timestamp);
    virtual QDateTime responseTimestamp() const;
    // Stores a different tree, runs parseXML and notifies; the same tree again does nothing.
    virtual void setXml(const QDomNode &xml);

    bool hasXml() const { return !m_xml.isNull(); }
    // The root element; null when there is no tree or the tree is a text node.
    QDomElement root() const { return m_xml.toElement(); }
    // The document that owns the tree (for creating nodes in it).
    QDomDocument document() const { return m_xml.ownerDocument(); }

signals:
    void xmlChanged(const QDomNode &oldXml, const QDomNode &newXml);

protected:
    // Runs whenever the tree changes. Records read their fields on demand and
    // keep nothing here.
    virtual void parseXML();

    // Takes over a tree whose document is owned elsewhere (deep copies).
    void adoptTree(const TQVXml::Tree &tree);

private:
    QString m_rawResult;
    QDomDocument m_document; // keeps the parsed tree's document alive
    QDomNode m_xml;
    QDateTime m_responseTimestamp;
};

using TQVDataPtr = QSharedPointer<TQVData>;
