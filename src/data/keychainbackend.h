#pragma once

#include <QObject>
#include <QString>
#include <QtPlugin>

#include <functional>

// The platform's keychain as LocalStore uses it: one entry per key of a
// service, read and written asynchronously. It lives in a plugin of its own
// (data/keychain) that LocalStore loads the first time it needs a keychain,
// so that a run without one never maps the keychain's libraries.
class KeychainBackend
{
public:
    enum class Result { Ok, NotFound, Failed };
    using ReadDone = std::function<void(Result result, const QString &value)>;
    using WriteDone = std::function<void(bool ok)>;

    virtual ~KeychainBackend() = default;

    // done runs once, on context's thread, unless context is gone by then.
    virtual void read(const QString &service, const QString &key, QObject *context,
                      ReadDone done) = 0;
    virtual void write(const QString &service, const QString &key, const QString &value,
                       QObject *context, WriteDone done) = 0;
};

#define KeychainBackend_iid "org.mytarsel.KeychainBackend/1.0"
Q_DECLARE_INTERFACE(KeychainBackend, KeychainBackend_iid)
