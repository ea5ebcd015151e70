#pragma once

#include "data/keychainbackend.h"

#include <QObject>

// KeychainBackend on QtKeychain, never falling back to a file of its own.
class QtKeychainBackend : public QObject, public KeychainBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KeychainBackend_iid)
    Q_INTERFACES(KeychainBackend)
public:
    void read(const QString &service, const QString &key, QObject *context,
              ReadDone done) override;
    void write(const QString &service, const QString &key, const QString &value,
               QObject *context, WriteDone done) override;
};
