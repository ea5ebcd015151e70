#pragma once

#include <QHash>
#include <QObject>
#include <QQueue>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>

class KeychainBackend;

// The small texts kept between runs.
//
// The items live in the platform's keychain (service "mySolvane", one entry
// per key) when one answers. Its jobs are asynchronous, so the items are read
// into memory once (load) and every write goes through to the keychain in the
// order it was made while reads are answered from memory. When no keychain
// answers (a read fails with anything but "not found", or a write fails), the
// items go to the plain store "mySolvane" instead, where the password is
// never written and always reads as none.
//
// The keychain and its libraries are loaded the first time they are needed
// (a plugin, see keychainbackend.h), and not at all where no keychain can
// answer.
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

    // Tells that load() follows: until it has answered, isReady() is false
    // and whenReady() waits.
    void expectLoad();
    // Reads the keys from the keychain; ready() once every read has answered
    // (or after timeoutMs, without a keychain). Writes made meanwhile are
    // kept and go to the keychain after the reads.
    void load(const QStringList &keys, int timeoutMs = 5000);
    // load() and waiting for its answers.
    void preload(const QStringList &keys, int timeoutMs = 5000);
    bool isReady() const { return m_pendingReads == 0 && !m_loadExpected; }
    // Runs then at once when ready, else once ready() comes (unless context
    // is gone by then).
    void whenReady(QObject *context, std::function<void()> then);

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

    // Whether a keychain could answer at all: false where the keychains
    // there are reached over a session D-Bus and none can be found.
    static bool keychainReachable();

signals:
    void ready();
    // Every keychain write made so far has been answered.
    void writesFinished();

private:
    KeychainBackend *keychain();
    void finishLoad();
    void startNextWrite();
    void fallBackToPlainStore();

    bool m_encrypted;
    bool m_loadExpected = false;
    int m_pendingReads = 0;
    QTimer m_loadTimeout;
    QHash<QString, QString> m_cache;
    QSet<QString> m_writtenWhileLoading;
    QQueue<std::pair<QString, QString>> m_queue;
    bool m_writing = false;
};
