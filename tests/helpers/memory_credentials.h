#pragma once

#include "platform/credential_store.h"

#include <QHash>

// A credential store in memory. With `available` false it behaves like a machine
// without one: nothing is read and nothing is kept.
class MemoryCredentials : public CredentialStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        if (!available || !secrets.contains(key))
            co_return std::nullopt;
        co_return secrets.value(key);
    }
    QCoro::Task<bool> write(QString key, QString secret) override
    {
        if (!available)
            co_return false;
        secrets.insert(key, secret);
        co_return true;
    }
    QCoro::Task<bool> remove(QString key) override { co_return available &&secrets.remove(key) > 0; }

    QHash<QString, QString> secrets;
    bool available = true;
};
