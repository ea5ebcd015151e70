/*
 * Serves small texts by key from an in-memory copy of the keychain, or from INI files once the
 * keychain is given up. load() fills the copy; saveItem() updates it and queues a write, and
 * startNextWrite() sends the queue one write at a time when no load is pending.
 * fallBackToPlainStore() is one-way, as nothing sets m_encrypted again. preload() and
 * waitForWrites() run a nested event loop, so other handlers can run while they block.
 */
#include "localstore.h"

#include "data/keychainbackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QSettings>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcStore, "mytarsel.store")

namespace {

QString plainStorePath(const QString &store)
{
    // The store name becomes the file name: "mySolvane" gives mySolvane.ini in the application's
    // configuration folder.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return dir + QLatin1Char('/') + store + QStringLiteral(".ini");
}

// The keychain plugin, beside the executable or where the build put it;
// loaded once, on first use, and kept for the run. Null when it cannot be
// loaded.
KeychainBackend *loadKeychainPlugin()
{
    // The static is initialised once, so a null result is remembered too and loading is not tried
    // again.
    static KeychainBackend *backend = [] () -> KeychainBackend * {
        const QStringList candidates = {
            QCoreApplication::applicationDirPath() + QLatin1Char('/')
                    + QStringLiteral(MYTARSEL_KEYCHAIN_PLUGIN_NAME),
            QStringLiteral(MYTARSEL_KEYCHAIN_PLUGIN_BUILT),
        };
        for (const QString &file : candidates) {
            if (!QFileInfo::exists(file))
                continue;
            // Destroying a QPluginLoader does not unload its plugin, so the returned instance
            // outlives this local.
            QPluginLoader loader(file);
            if (auto *found = qobject_cast<KeychainBackend *>(loader.instance()))
                return found;
            qCWarning(lcStore) << "the keychain plugin could not be loaded:" << loader.errorString();
        }
        qCWarning(lcStore) << "no keychain plugin";
        return nullptr;
    }();
    return backend;
}

} // namespace

LocalStore::LocalStore(Backend backend, QObject *parent)
    : QObject(parent), m_encrypted(backend == Backend::Keychain)
{
    m_loadTimeout.setSingleShot(true);
    // Silence counts as having no keychain. finishLoad() must follow the fallback, as it resets
    // the read count and releases whoever waits for ready().
    connect(&m_loadTimeout, &QTimer::timeout, this, [this] {
        qCInfo(lcStore) << "the keychain did not answer in time";
        fallBackToPlainStore();
        finishLoad();
    });
}

LocalStore::~LocalStore() = default;

LocalStore *LocalStore::instance()
{
    // The application object becomes the parent, so the first call belongs after QCoreApplication
    // has been created.
    static LocalStore *store = new LocalStore(Backend::Keychain, QCoreApplication::instance());
    return store;
}

bool LocalStore::keychainReachable()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // The Secret Service and KWallet answer over the session bus: its
    // address, the bus of the user's runtime folder, or one started for the
    // display (D-Bus autolaunch).
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY");
#else
    return true;
#endif
}

KeychainBackend *LocalStore::keychain()
{
    return m_encrypted ? loadKeychainPlugin() : nullptr;
}

void LocalStore::expectLoad()
{
    // The plain store needs no load, so there the store stays ready.
    if (m_encrypted)
        m_loadExpected = true;
}

void LocalStore::load(const QStringList &keys, int timeoutMs)
{
    // Cleared first because isReady() tests it: left set, the early exit below would not raise
    // ready().
    m_loadExpected = false;
    if (m_encrypted && !keychainReachable()) {
        qCInfo(lcStore) << "no session bus, so no keychain; keeping items in the plain store";
        fallBackToPlainStore();
    }
    // Null in plain mode or when no keys are asked for; the load then ends before this call
    // returns.
    KeychainBackend *backend = m_encrypted && !keys.isEmpty() ? keychain() : nullptr;
    if (m_encrypted && !keys.isEmpty() && !backend)
        fallBackToPlainStore();
    if (!backend) {
        if (isReady()) {
            emit ready();
            startNextWrite();
        }
        return;
    }
    // Added rather than assigned, so overlapping loads are counted together, and done before the
    // reads start. Three keys make it 3, and the third answer brings it to 0 and ends the load.
    m_pendingReads += int(keys.size());
    m_loadTimeout.start(timeoutMs);
    for (const QString &key : keys) {
        backend->read(SERVICE, key, this, [this, key](KeychainBackend::Result result,
                                                      const QString &value) {
            // finishLoad() has already set the count to 0 by then; counting down again would give
            // -1 and isReady() would stay false.
            if (!m_encrypted || m_pendingReads == 0)
                return; // answered too late: the plain store took over
            if (result == KeychainBackend::Result::Failed) {
                qCInfo(lcStore) << "no keychain answers; keeping items in the plain store";
                fallBackToPlainStore();
                finishLoad();
                return;
            }
            // What was written since the read began is newer than its answer.
            if (result == KeychainBackend::Result::Ok && !m_writtenWhileLoading.contains(key))
                m_cache.insert(key, value);
            // An absent entry counts as answered too; it adds nothing to the cache, so item()
            // returns a null string for it.
            if (--m_pendingReads == 0)
                finishLoad();
        });
    }
}

void LocalStore::finishLoad()
{
    // Reads may still be unanswered here after a timeout or failure; the zero makes their
    // callbacks return early.
    m_pendingReads = 0;
    m_loadTimeout.stop();
    // expectLoad() may have announced another load meanwhile; ready() is then left to that one.
    if (!isReady())
        return;
    m_writtenWhileLoading.clear();
    emit ready();
    startNextWrite();
}

void LocalStore::preload(const QStringList &keys, int timeoutMs)
{
    load(keys, timeoutMs);
    // When load() finishes at once, ready() has been raised before the loop below could connect to
    // it, and the loop would not end.
    if (isReady())
        return;
    QEventLoop loop;
    connect(this, &LocalStore::ready, &loop, &QEventLoop::quit);
    loop.exec();
}

void LocalStore::whenReady(QObject *context, std::function<void()> then)
{
    if (isReady()) {
        then();
        return;
    }
    // Single-shot, so a later load that raises ready() again does not run it twice.
    connect(this, &LocalStore::ready, context, std::move(then), Qt::SingleShotConnection);
}

QString LocalStore::item(const QString &key) const
{
    if (m_encrypted)
        return m_cache.value(key);
    if (key == PASSWORD_KEY)
        return QString();
    return plainItem(SERVICE, key);
}

void LocalStore::saveItem(const QString &key, const QString &value)
{
    if (!m_encrypted) {
        if (key != PASSWORD_KEY)
            setPlainItem(SERVICE, key, value);
        return;
    }
    m_cache.insert(key, value);
    // Protects the new value from an older read: if "2" is saved while a read is under way that
    // returns "1", the cache keeps "2".
    if (!isReady())
        m_writtenWhileLoading.insert(key);
    m_queue.enqueue({ key, value });
    startNextWrite();
}

void LocalStore::startNextWrite()
{
    // One write at a time keeps the keychain in the order of the saves. Both conditions end with
    // another call to this method, from the write's callback or from finishLoad().
    if (m_writing || !isReady())
        return;
    if (m_queue.isEmpty()) {
        emit writesFinished();
        return;
    }
    // Checked before anything is dequeued, so the fallback still finds every waiting item in the
    // queue.
    KeychainBackend *backend = keychain();
    if (!backend) {
        fallBackToPlainStore();
        emit writesFinished();
        return;
    }
    const auto [key, value] = m_queue.dequeue();
    m_writing = true;
    backend->write(SERVICE, key, value, this, [this, key = key, value = value](bool ok) {
        m_writing = false;
        if (!ok) {
            qCInfo(lcStore) << "keychain write failed; keeping items in the plain store";
            fallBackToPlainStore();
            if (key != PASSWORD_KEY)
                setPlainItem(SERVICE, key, value);
        }
        // Needed after a failure as well: the fallback has emptied the queue, so with no load
        // pending this call raises writesFinished().
        startNextWrite();
    });
}

void LocalStore::fallBackToPlainStore()
{
    if (!m_encrypted)
        return;
    m_encrypted = false;
    m_loadExpected = false;
    // What was written in memory and not yet in the keychain moves along.
    while (!m_queue.isEmpty()) {
        const auto [key, value] = m_queue.dequeue();
        if (key != PASSWORD_KEY)
            setPlainItem(SERVICE, key, value);
    }
    m_cache.clear();
}

void LocalStore::waitForWrites(int timeoutMs)
{
    // With nothing pending no writesFinished() is due, and the loop would sit out the whole
    // timeout.
    if (!hasPendingWrites())
        return;
    QEventLoop loop;
    connect(this, &LocalStore::writesFinished, &loop, &QEventLoop::quit);
    // The loop is the timer's context, so a timeout after it is gone does nothing. When the time
    // runs out first, the method returns with writes still pending.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
}

QString LocalStore::plainItem(const QString &store, const QString &key)
{
    QSettings settings(plainStorePath(store), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return QString();
    const QVariant value = settings.value(key);
    return value.isValid() ? value.toString() : QString();
}

void LocalStore::setPlainItem(const QString &store, const QString &key, const QString &value)
{
    QSettings settings(plainStorePath(store), QSettings::IniFormat);
    settings.setValue(key, value);
    // Writes the file now, so that the status below covers the disk write and not just the change
    // in memory.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcStore) << "could not write the plain store" << store;
}
