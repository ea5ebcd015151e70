/*
 * Holds one service response as text and as a parsed tree, and tells listeners when the tree is
 * replaced. The other constructors delegate to the one taking a text and a tree, which leaves the
 * record without a tree when parsing failed.
 */
#include "tqvdata.h"

TQVData::TQVData(const QString &text, QObject *parent) : TQVData(text, TQVXml::parse(text), parent) { }

TQVData::TQVData(const QString &text, const std::optional<TQVXml::Tree> &tree, QObject *parent)
    : QObject(parent), m_rawResult(text)
{
    if (!tree)
        return;
    adoptTree(*tree);
    parseXML();
}

namespace {

std::optional<TQVXml::Tree> treeOf(const TQVDataPtr &result)
{
    if (!result || !result->hasXml())
        return std::nullopt;
    return TQVXml::Tree { result->document(), result->xml() };
}

} // namespace

// A null result gives a record with no tree.
TQVData::TQVData(const TQVDataPtr &result, QObject *parent)
    : TQVData(result ? result->rawResult() : QString(), treeOf(result), parent)
{
}

TQVData::~TQVData() = default;

QString TQVData::rawResult() const
{
    return m_rawResult;
}

QDomNode TQVData::xml() const
{
    return m_xml;
}

void TQVData::setResponseTimestamp(const QDateTime &timestamp)
{
    m_responseTimestamp = timestamp;
}

QDateTime TQVData::responseTimestamp() const
{
    return m_responseTimestamp;
}

void TQVData::setXml(const QDomNode &xml)
{
    // Node comparison is by identity, not content: an equal tree from another parse still replaces
    // this one, and edits made inside the tree emit nothing.
    if (xml == m_xml)
        return;
    const QDomNode old = m_xml;
    m_xml = xml;
    m_document = xml.ownerDocument();
    parseXML();
    emit xmlChanged(old, m_xml);
}

void TQVData::parseXML() { }

void TQVData::adoptTree(const TQVXml::Tree &tree)
{
    m_document = tree.document;
    setXml(tree.root);
}
