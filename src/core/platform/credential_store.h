#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

// Where the program keeps its secrets (the account's access token): the system's
// credential store, never the key-value store. A machine without one (a headless box
// with no Secret Service) reads nothing and keeps nothing; callers then carry on as if
// no secret had ever been stored.
class CredentialStore
{
public:
    virtual ~CredentialStore() = default;
    // None when nothing is stored under the key or the store cannot be reached.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    // False when the secret could not be kept.
    virtual QCoro::Task<bool> write(QString key, QString secret) = 0;
    virtual QCoro::Task<bool> remove(QString key) = 0;
};

// The system's store through QtKeychain: the Secret Service or KWallet on Linux, the
// Keychain on macOS, the Credential Manager on Windows. It never falls back to a file.
class KeychainCredentialStore : public CredentialStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString secret) override;
    QCoro::Task<bool> remove(QString key) override;
};
