#pragma once

#include "tqvxml.h"

#include <QDateTime>
#include <QDomElement>
#include <QObject>
#include <QSharedPointer>

#include <optional>

class TQVData;
using TQVDataPtr = QSharedPointer<TQVData>;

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
    // The same as TQVData(text) for a text that has been parsed already into
    // `tree` (nullopt when it did not parse), without parsing it again.
    TQVData(const QString &text, const std::optional<TQVXml::Tree> &tree, QObject *parent = nullptr);
    // A record of the same response as `result`: its text and its tree, which
    // the two records then share (a request's result record is not edited);
    // the response time is not taken over.
    explicit TQVData(const TQVDataPtr &result, QObject *parent = nullptr);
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

    // Text of the root's child of that name; the empty text when absent.
    QString childText(QAnyStringView name) const { return TQVXml::childText(root(), name); }

private:
    QString m_rawResult;
    QDomDocument m_document; // keeps the parsed tree's document alive
    QDomNode m_xml;
    QDateTime m_responseTimestamp;
};
