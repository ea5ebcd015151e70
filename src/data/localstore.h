#pragma once

#include <QHash>
#include <QObject>
#include <QQueue>
#include <QString>

// The small texts kept between runs.
//
// The items live in the platform's keychain (service "mySolvane", one entry
// per key) when one answers. Its jobs are asynchronous, so the items are read
// into memory once at start-up, before any screen exists, and every write goes
// through to the keychain in the order it was made while reads are answered
// from memory. When no keychain answers (a read fails with anything but "not
// found", or a write fails), the items go to the plain store "mySolvane"
// instead, where the password is never written and always reads as none.
class LocalStore : public QObject
{
    Q_OBJECT
public:
    static inline const QString SERVICE = QStringLiteral("mySolvane");
    static inline const QString PASSWORD_KEY = QStringLiteral("password");

    enum class Backend { Keychain, PlainOnly };

    explicit LocalStore(Backend backend = Backend::Keychain, QObject *parent = nullptr);
    ~LocalStore() override;

    static LocalStore *instance();

    // Reads the keys from the keychain and waits for the answers (at most
    // timeoutMs). Call once before the first screen exists.
    void preload(const QStringList &keys, int timeoutMs = 5000);

    bool hasEncryptedStore() const { return m_encrypted; }

    // Null when the item is absent or cannot be read.
    QString item(const QString &key) const;
    void saveItem(const QString &key, const QString &value);

    // Blocks until every keychain write made so far has been answered.
    void waitForWrites(int timeoutMs = 5000);
    bool hasPendingWrites() const { return m_writing || !m_queue.isEmpty(); }

    // A named plain store (a settings file of the application's own).
    static QString plainItem(const QString &store, const QString &key);
    static void setPlainItem(const QString &store, const QString &key, const QString &value);

signals:
    // Every keychain write made so far has been answered.
    void writesFinished();

private:
    void startNextWrite();
    void fallBackToPlainStore();

    bool m_encrypted;
    QHash<QString, QString> m_cache;
    QQueue<std::pair<QString, QString>> m_queue;
    bool m_writing = false;
};
