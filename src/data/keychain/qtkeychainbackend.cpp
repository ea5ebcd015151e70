/*
 * Turns each read or write into one QtKeychain job and reports its outcome through the caller's
 * callback. A job is configured and connected before it starts, and texts travel as UTF-8 bytes in
 * both directions.
 */
#include "data/keychain/qtkeychainbackend.h"

#include <qt6keychain/keychain.h>

void QtKeychainBackend::read(const QString &service, const QString &key, QObject *context,
                             ReadDone done)
{
    auto *job = new QKeychain::ReadPasswordJob(service, this);
    // The job deletes itself after finished, so the callback may still read it but must not keep
    // it.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    // With context as the receiver, Qt drops the connection when context is destroyed, and done is
    // then not called.
    connect(job, &QKeychain::Job::finished, context, [job, done = std::move(done)] {
        switch (job->error()) {
        case QKeychain::NoError:
            done(Result::Ok, QString::fromUtf8(job->binaryData()));
            break;
        // Kept apart from Failed because LocalStore gives up the keychain on a failed read, but
        // not on an absent entry.
        case QKeychain::EntryNotFound:
            done(Result::NotFound, QString());
            break;
        default:
            done(Result::Failed, QString());
            break;
        }
    });
    job->start();
}

void QtKeychainBackend::write(const QString &service, const QString &key, const QString &value,
                              QObject *context, WriteDone done)
{
    auto *job = new QKeychain::WritePasswordJob(service, this);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setBinaryData(value.toUtf8());
    connect(job, &QKeychain::Job::finished, context,
            [job, done = std::move(done)] { done(job->error() == QKeychain::NoError); });
    job->start();
}
