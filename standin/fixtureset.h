#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The accounts and documents the stand-in serves, read from a manifest (JSON)
// and the XML files it names. Documents are held with their links on the
// manifest's origin; they are re-rooted on the stand-in's own address when
// served.
class FixtureSet
{
public:
    struct Account
    {
        QString user;
        QString password;
        bool locked = false;
    };

    struct Document
    {
        QString path;        // request path, percent-decoded
        QString file;        // where it was read from
        QString text;        // current text, links on the origin
        bool deletable = false;
        QString configPath;  // a system document's configuration address (path), else empty
        QString etag;        // the configuration's current ETag, quotes included
        qint64 etagCounter = 1;
    };

    // Reads the manifest file, or the file "standin.json" of a folder.
    bool load(const QString &location, QString *error);
    // Reads the same manifest again: every document back to its file.
    bool reload(QString *error);

    QString origin() const { return m_origin; }
    const Account *account(const QString &user) const;
    Document *document(const QString &path);
    // The system document whose configuration lives at the path.
    Document *systemForConfig(const QString &configPath);

    // The system document's config element as a document of its own: its
    // start tag declares the namespaces in scope.
    static QString configOf(const QString &systemText);
    // Replaces the config element of the system document; false (with the
    // reason) when the text is not one config element.
    static bool replaceConfig(QString *systemText, const QString &configText, QString *error);
    // The next ETag of the system's configuration.
    static QString nextEtag(Document *system);

    // The text with the scheme's authority of every Atom link's href that is
    // on `from` (scheme://host[:port]) replaced by the authority of `to`; the
    // link's own scheme and everything after the authority are kept.
    static QString rebaseLinks(const QString &text, const QString &from, const QString &to);

private:
    bool loadManifest(const QString &file, QStringList *chain, QString *error);

    QString m_location;
    QString m_origin;
    QList<Account> m_accounts;
    QHash<QString, Document> m_documents;
    QHash<QString, QString> m_configs; // configuration path -> system document path
};
