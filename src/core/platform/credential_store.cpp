#include "credential_store.h"

#include "utils/later_ptr.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <qt6keychain/keychain.h>

#include <chrono>

Q_LOGGING_CATEGORY(lcCredentials, "orvanta.credentials")

namespace {
const QString service = QStringLiteral("Orvanta");

// A store that is there but never answers (a locked wallet waiting for a prompt that
// no one sees) must not keep the account waiting forever.
constexpr std::chrono::seconds answerTimeout { 30 };

// Runs a job and tells whether it ended well. Errors name the job, never the secret.
QCoro::Task<bool> finish(QKeychain::Job *job)
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->start();
    const auto done = co_await qCoro(job, &QKeychain::Job::finished, answerTimeout);
    if (!done) {
        qCWarning(lcCredentials) << "credentials.e=" << job->key() << "no answer";
        co_return false;
    }
    if (job->error() == QKeychain::EntryNotFound)
        co_return false;
    if (job->error() != QKeychain::NoError) {
        qCWarning(lcCredentials) << "credentials.e=" << job->key() << job->errorString();
        co_return false;
    }
    co_return true;
}
} // namespace

QCoro::Task<std::optional<QString>> KeychainCredentialStore::read(QString key)
{
    LaterPtr<QKeychain::ReadPasswordJob> job(new QKeychain::ReadPasswordJob(service));
    job->setKey(key);
    const bool ok = co_await finish(job.get());
    if (!ok)
        co_return std::nullopt;
    co_return job->textData();
}

QCoro::Task<bool> KeychainCredentialStore::write(QString key, QString secret)
{
    LaterPtr<QKeychain::WritePasswordJob> job(new QKeychain::WritePasswordJob(service));
    job->setKey(key);
    job->setTextData(secret);
    const bool ok = co_await finish(job.get());
    co_return ok;
}

QCoro::Task<bool> KeychainCredentialStore::remove(QString key)
{
    LaterPtr<QKeychain::DeletePasswordJob> job(new QKeychain::DeletePasswordJob(service));
    job->setKey(key);
    const bool ok = co_await finish(job.get());
    co_return ok;
}
