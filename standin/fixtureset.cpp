/*
 * Loads accounts and XML documents from JSON manifests into memory and lets a caller look them up
 * and edit them. load() remembers the location and reload() rebuilds everything from it, following
 * included manifests through loadManifest(). A system document holds its configuration as a config
 * element, which configOf() cuts out as a document of its own and replaceConfig() puts back.
 * replaceConfig() leaves the etag alone, so advancing it takes a separate call of nextEtag().
 * rebaseLinks() works on text alone and touches no loaded state.
 */
#include "fixtureset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

const QString kDefaultOrigin = QStringLiteral("https://api.mysolvane.example");
const QString kManifestName = QStringLiteral("standin.json");

struct ElementSpan
{
    qsizetype start = -1;       // the '<' of the start tag
    qsizetype startTagEnd = -1; // just after the start tag's '>'
    qsizetype end = -1;         // just after the end tag (or the empty tag)
    // As config is a direct child of the root, these and its own declarations are all that can be
    // in scope on it.
    QXmlStreamNamespaceDeclarations inScope; // declared on the root
    QXmlStreamNamespaceDeclarations own;     // declared on the element itself
};

// Finds the root's child element `config` (no namespace). QXmlStreamReader's
// offsets are reliable at the end of tags; a start tag begins at the last '<'
// before its end, since '<' cannot occur inside a tag.
bool findConfig(const QString &text, ElementSpan *span)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    bool inConfig = false;
    // The loop goes on to the end of the text after config is found, so that an XML error further
    // down still makes the result false.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // The root has depth 1 and its children depth 2. A config nested deeper is passed
            // over, and the test of span->start keeps the first match if there are several.
            if (depth == 1) {
                span->inScope = reader.namespaceDeclarations();
            } else if (depth == 2 && span->start < 0 && reader.name() == u"config"
                       && reader.namespaceUri().isEmpty()) {
                span->startTagEnd = reader.characterOffset();
                // In "<a><config/></a>" the tag ends at offset 12; the search backwards from 11
                // finds its '<' at 3.
                span->start = text.lastIndexOf(u'<', span->startTagEnd - 1);
                span->own = reader.namespaceDeclarations();
                inConfig = true;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 2 && inConfig) {
                span->end = reader.characterOffset();
                inConfig = false;
            }
            --depth;
        }
    }
    return !reader.hasError() && span->start >= 0 && span->end > span->start;
}

// Lower case makes the result comparable, since host names ignore case. A port stays part of it,
// so the same host with another port is a different authority.
QString authorityOf(const QString &origin)
{
    return QUrl(origin).authority(QUrl::FullyEncoded).toLower();
}

} // namespace

bool FixtureSet::load(const QString &location, QString *error)
{
    m_location = location;
    return reload(error);
}

bool FixtureSet::reload(QString *error)
{
    // loadManifest() adds to these containers, so they have to be empty first. Pointers from
    // account() and document() end here, as they point into them.
    m_origin.clear();
    m_accounts.clear();
    m_documents.clear();
    m_configs.clear();
    QString file = m_location;
    if (QFileInfo(file).isDir())
        file = QDir(file).filePath(kManifestName);
    QStringList chain;
    // The absolute path gives each file one spelling in the chain and a fixed folder for its
    // relative entries.
    if (!loadManifest(QFileInfo(file).absoluteFilePath(), &chain, error))
        return false;
    // Checked after all manifests are read, so that an origin from an included one counts before
    // the default.
    if (m_origin.isEmpty())
        m_origin = kDefaultOrigin;
    return true;
}

bool FixtureSet::loadManifest(const QString &file, QStringList *chain, QString *error)
{
    if (chain->contains(file)) {
        *error = QStringLiteral("%1 includes itself").arg(file);
        return false;
    }
    // The file joins the chain before its includes are followed, so A including B including A ends
    // in an error instead of endless recursion.
    chain->append(file);
    QFile manifestFile(file);
    if (!manifestFile.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(file, manifestFile.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(manifestFile.readAll(), &parseError);
    if (!json.isObject()) {
        *error = QStringLiteral("%1 is not a JSON object: %2").arg(file, parseError.errorString());
        return false;
    }
    const QJsonObject manifest = json.object();
    // Relative paths of includes and documents start from the folder of the manifest that names
    // them, not from the working directory or the including manifest.
    const QDir folder = QFileInfo(file).absoluteDir();

    // Included manifests first, so that this one's entries replace theirs.
    for (const QJsonValue &include : manifest.value(u"include").toArray()) {
        if (!loadManifest(QFileInfo(folder.filePath(include.toString())).absoluteFilePath(), chain,
                          error))
            return false;
    }
    // A manifest without the key keeps the origin its includes have set.
    if (manifest.contains(u"origin"))
        m_origin = manifest.value(u"origin").toString();

    for (const QJsonValue &value : manifest.value(u"accounts").toArray()) {
        const QJsonObject entry = value.toObject();
        Account account;
        account.user = entry.value(u"user").toString();
        account.password = entry.value(u"password").toString();
        account.locked = entry.value(u"locked").toBool(false);
        if (account.user.isEmpty()) {
            *error = QStringLiteral("%1: an account without \"user\"").arg(file);
            return false;
        }
        // Drops an earlier entry for the same user, so that the list holds one account per user
        // and account() finds the latest.
        m_accounts.removeIf([&](const Account &a) { return a.user == account.user; });
        m_accounts.append(account);
    }

    for (const QJsonValue &value : manifest.value(u"documents").toArray()) {
        const QJsonObject entry = value.toObject();
        Document document;
        document.path = entry.value(u"path").toString();
        document.file = QFileInfo(folder.filePath(entry.value(u"file").toString())).absoluteFilePath();
        document.deletable = entry.value(u"delete").toBool(false);
        document.configPath = entry.value(u"config").toString();
        // The quotes are part of the etag's value.
        document.etag = entry.value(u"etag").toString(QStringLiteral("\"1\""));
        if (!document.path.startsWith(u'/')) {
            *error = QStringLiteral("%1: document path \"%2\" must begin with /").arg(file, document.path);
            return false;
        }
        QFile xml(document.file);
        if (!xml.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1: cannot read %2: %3").arg(file, document.file, xml.errorString());
            return false;
        }
        document.text = QString::fromUtf8(xml.readAll());
        if (!document.configPath.isEmpty()) {
            ElementSpan span;
            if (!findConfig(document.text, &span)) {
                *error = QStringLiteral("%1: %2 has no config element").arg(file, document.file);
                return false;
            }
            // An etag of "7" in its quotes starts the counter at 7, so nextEtag() goes on with
            // "8". One that is not a quoted number starts it at 1, and the next is "2".
            static const QRegularExpression quotedNumber(QStringLiteral("^\"(\\d+)\"$"));
            const QRegularExpressionMatch match = quotedNumber.match(document.etag);
            document.etagCounter = match.hasMatch() ? match.captured(1).toLongLong() : 1;
            // The same system path may claim its configuration again, as when a manifest replaces
            // an included document; a second path may not, because systemForConfig() needs one
            // answer.
            const QString previous = m_configs.value(document.configPath);
            if (!previous.isEmpty() && previous != document.path) {
                *error = QStringLiteral("%1: configuration %2 belongs to two systems")
                                 .arg(file, document.configPath);
                return false;
            }
            m_configs.insert(document.configPath, document.path);
        }
        m_documents.insert(document.path, document);
    }
    return true;
}

// The match is exact, including letter case, and an unknown user gives null. Password and lock are
// left for the caller to check.
const FixtureSet::Account *FixtureSet::account(const QString &user) const
{
    for (const Account &account : m_accounts) {
        if (account.user == user)
            return &account;
    }
    return nullptr;
}

// Returns the stored document itself, or null for an unknown path; changes made through the
// pointer last until the next reload().
FixtureSet::Document *FixtureSet::document(const QString &path)
{
    const auto it = m_documents.find(path);
    return it == m_documents.end() ? nullptr : &it.value();
}

FixtureSet::Document *FixtureSet::systemForConfig(const QString &configPath)
{
    const QString system = m_configs.value(configPath);
    return system.isEmpty() ? nullptr : document(system);
}

QString FixtureSet::configOf(const QString &systemText)
{
    ElementSpan span;
    if (!findConfig(systemText, &span))
        return QString();
    QString config = systemText.mid(span.start, span.end - span.start);
    QString declarations;
    // The cut-out element loses the root's declarations, so they are copied onto it: with
    // xmlns:p="urn:p" on the root, "<config>" becomes "<config xmlns:p="urn:p">". A prefix that
    // config declares itself is skipped, since a repeated attribute would make the XML malformed.
    for (const QXmlStreamNamespaceDeclaration &declaration : std::as_const(span.inScope)) {
        const bool redeclared = std::any_of(span.own.cbegin(), span.own.cend(), [&](const auto &own) {
            return own.prefix() == declaration.prefix();
        });
        if (redeclared)
            continue;
        declarations += declaration.prefix().isEmpty()
                ? QStringLiteral(" xmlns=\"%1\"").arg(declaration.namespaceUri())
                : QStringLiteral(" xmlns:%1=\"%2\"").arg(declaration.prefix(),
                                                        declaration.namespaceUri());
    }
    // findConfig() accepts only a config without a namespace, hence without a prefix, so the text
    // is sure to begin with "<config".
    config.insert(int(QStringLiteral("<config").size()), declarations);
    return config;
}

bool FixtureSet::replaceConfig(QString *systemText, const QString &configText, QString *error)
{
    // The whole text is checked before anything is replaced; whenever false is returned,
    // *systemText is unchanged.
    QXmlStreamReader reader(configText);
    int elements = 0;
    bool isConfig = false;
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (depth == 0) {
                ++elements;
                isConfig = reader.name() == u"config" && reader.namespaceUri().isEmpty();
            }
            ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
            *error = QStringLiteral("no DTD or entity allowed");
            return false;
        }
    }
    if (reader.hasError() || elements != 1 || !isConfig) {
        *error = reader.hasError() ? reader.errorString()
                                   : QStringLiteral("the root element is not config");
        return false;
    }
    ElementSpan span;
    if (!findConfig(*systemText, &span)) {
        *error = QStringLiteral("the system document has no config element");
        return false;
    }
    // Only the element itself: a declaration in front of it has no place
    // inside the system document.
    QString element = configText;
    const qsizetype first = element.indexOf(QStringLiteral("<config"));
    if (first > 0)
        element = element.mid(first);
    // Cuts what follows the last '>', such as a closing line break.
    const qsizetype last = element.lastIndexOf(u'>');
    element.truncate(last + 1);
    systemText->replace(span.start, span.end - span.start, element);
    return true;
}

QString FixtureSet::nextEtag(Document *system)
{
    // The counter goes up before it is used, so a count of 1 gives "2" and each call yields a new
    // etag.
    system->etag = QStringLiteral("\"%1\"").arg(++system->etagCounter);
    return system->etag;
}

QString FixtureSet::rebaseLinks(const QString &text, const QString &from, const QString &to)
{
    // The lookahead demands the end of the name after "link", so "<linkage>" does not match, while
    // a prefixed "<p:link" does.
    static const QRegularExpression linkTag(
            QStringLiteral("<(?:[A-Za-z_][\\w.\\-]*:)?link(?=[\\s/>])[^>]*>"));
    // The leading space keeps out names that merely end in href, and \2 requires the closing quote
    // to be the same as the opening one.
    static const QRegularExpression hrefAttribute(
            QStringLiteral("(\\shref\\s*=\\s*)([\"'])(.*?)\\2"),
            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression absolute(QStringLiteral("^(https?)://([^/?#]*)(.*)$"),
                                             QRegularExpression::CaseInsensitiveOption
                                                     | QRegularExpression::DotMatchesEverythingOption);
    const QString fromAuthority = authorityOf(from);
    const QString toAuthority = QUrl(to).authority(QUrl::FullyEncoded);

    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    QRegularExpressionMatchIterator tags = linkTag.globalMatch(text);
    while (tags.hasNext()) {
        const QRegularExpressionMatch tag = tags.next();
        QString tagText = tag.captured(0);
        const QRegularExpressionMatch href = hrefAttribute.match(tagText);
        if (href.hasMatch()) {
            const QRegularExpressionMatch url = absolute.match(href.captured(3));
            // Only the authority is exchanged: going from old:80 to new:90, a link to /x?y=1 on
            // old:80 keeps its scheme, path and query. Relative links and links to other hosts
            // stay as they are.
            if (url.hasMatch() && url.captured(2).toLower() == fromAuthority) {
                const QString rebased = url.captured(1) + QStringLiteral("://") + toAuthority
                        + url.captured(3);
                tagText.replace(href.capturedStart(3), href.capturedLength(3), rebased);
            }
        }
        // copied marks the end of the input already written. Copying the stretches between tags
        // untouched keeps the rest of the document character for character.
        out += QStringView(text).mid(copied, tag.capturedStart(0) - copied);
        out += tagText;
        copied = tag.capturedEnd(0);
    }
    // The tail after the last link tag, or the whole text if there was none.
    out += QStringView(text).mid(copied);
    return out;
}
