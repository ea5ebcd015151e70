#include "localstore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <qt6keychain/keychain.h>

Q_LOGGING_CATEGORY(lcStore, "mytarsel.store")

namespace {

QString plainStorePath(const QString &store)
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return dir + QLatin1Char('/') + store + QStringLiteral(".ini");
}

} // namespace

LocalStore::LocalStore(Backend backend, QObject *parent)
    : QObject(parent), m_encrypted(backend == Backend::Keychain)
{
}

LocalStore::~LocalStore() = default;

LocalStore *LocalStore::instance()
{
    static LocalStore *store = new LocalStore(Backend::Keychain, QCoreApplication::instance());
    return store;
}

void LocalStore::preload(const QStringList &keys, int timeoutMs)
{
    if (!m_encrypted)
        return;
    QEventLoop loop;
    int pending = 0;
    bool failed = false;
    for (const QString &key : keys) {
        auto *job = new QKeychain::ReadPasswordJob(SERVICE, this);
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(key);
        ++pending;
        connect(job, &QKeychain::Job::finished, &loop, [&, key, job] {
            if (job->error() == QKeychain::NoError)
                m_cache.insert(key, QString::fromUtf8(job->binaryData()));
            else if (job->error() != QKeychain::EntryNotFound)
                failed = true;
            if (--pending == 0)
                loop.quit();
        });
        job->start();
    }
    if (pending > 0) {
        QTimer::singleShot(timeoutMs, &loop, [&] {
            failed = true;
            loop.quit();
        });
        loop.exec();
    }
    if (failed) {
        qCInfo(lcStore) << "no keychain answers; keeping items in the plain store";
        fallBackToPlainStore();
    }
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
    m_queue.enqueue({ key, value });
    startNextWrite();
}

void LocalStore::startNextWrite()
{
    if (m_writing)
        return;
    if (m_queue.isEmpty()) {
        emit writesFinished();
        return;
    }
    const auto [key, value] = m_queue.dequeue();
    m_writing = true;
    auto *job = new QKeychain::WritePasswordJob(SERVICE, this);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setBinaryData(value.toUtf8());
    connect(job, &QKeychain::Job::finished, this, [this, job, key = key, value = value] {
        m_writing = false;
        if (job->error() != QKeychain::NoError) {
            qCInfo(lcStore) << "keychain write failed; keeping items in the plain store";
            fallBackToPlainStore();
            if (key != PASSWORD_KEY)
                setPlainItem(SERVICE, key, value);
        }
        startNextWrite();
    });
    job->start();
}

void LocalStore::fallBackToPlainStore()
{
    if (!m_encrypted)
        return;
    m_encrypted = false;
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
    if (!hasPendingWrites())
        return;
    QEventLoop loop;
    connect(this, &LocalStore::writesFinished, &loop, &QEventLoop::quit);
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
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcStore) << "could not write the plain store" << store;
}
