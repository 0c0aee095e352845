/*
 * Keeps the signed-in account in two places: the profile as JSON through PersistenceController,
 * and the access token in the platform credential store under a key per user code. onInit loads
 * the profile synchronously; the coroutine init then reads the token, so isLoggedIn stays false
 * until both are there. signIn and logout update both stores, and every change emits
 * userInfoChanged.
 */
#include "account_controller.h"

#include "controller/persistence_controller.h"
#include "platform/credential_store.h"
#include "platform/platform.h"
#include "utils/guard.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The key under which an older stored profile may still carry the token in plain text.
const QString clearTokenKey = QStringLiteral("accessToken");
} // namespace

std::optional<UserInfo> UserInfo::fromJson(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject json = document.object();
    return UserInfo { json.value(u"userCode").toString(), json.value(u"nickName").toString(),
        json.value(u"headImgUrl").toString() };
}

QString UserInfo::toJson() const
{
    const QJsonObject json { { QStringLiteral("userCode"), userCode },
        { QStringLiteral("nickName"), nickName }, { QStringLiteral("headImgUrl"), headImgUrl } };
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

bool UserInfo::hasUserCode() const
{
    // The text "null" is taken as no code, so a profile saved with userCode "null" is dropped on
    // load.
    return !userCode.isEmpty() && userCode != QStringLiteral("null");
}

QString AccountController::tokenKey(const QString &userCode)
{
    return QStringLiteral("accessToken/") + userCode;
}

void AccountController::onInit()
{
    const std::optional<QString> stored = ServiceRegistry::find<PersistenceController>().getUserInfo();
    m_user = stored ? UserInfo::fromJson(*stored) : std::nullopt;
    if (m_user && !m_user->hasUserCode())
        m_user.reset();
    if (m_user && stored) {
        // Parsed again from the raw text because UserInfo::fromJson keeps only the three profile
        // fields.
        m_clearToken = QJsonDocument::fromJson(stored->toUtf8()).object().value(clearTokenKey).toString();
    }
    Q_EMIT userInfoChanged();
}

QCoro::Task<> AccountController::init()
{
    if (!m_user)
        co_return;
    const UserInfo user = *m_user;
    if (!m_clearToken.isEmpty()) {
        // Never leave a secret in the clear: move it, or lose it if there is nowhere safe.
        const QString token = std::exchange(m_clearToken, QString());
        co_await Platform::credentials().write(tokenKey(user.userCode), token);
        // toJson writes no accessToken key, so rewriting the profile removes the plain copy. The
        // result of the credential write is not checked, so this happens whether or not the token
        // was kept.
        co_await ServiceRegistry::find<PersistenceController>().setUserInfo(user.toJson());
    }
    const std::optional<QString> token = co_await Platform::credentials().read(tokenKey(user.userCode));
    if (!m_user || m_user->userCode != user.userCode)
        co_return; // signed out or in as someone else meanwhile
    m_token = token.value_or(QString());
    Q_EMIT userInfoChanged();
}

bool AccountController::isLoggedIn() const
{
    return m_user && !m_token.isEmpty();
}

QUrl AccountController::headImgUrl() const
{
    return isLoggedIn() ? QUrl(m_user->headImgUrl) : QUrl();
}

QCoro::Task<bool> AccountController::signIn(UserInfo user, QString token)
{
    if (!user.hasUserCode() || token.isEmpty())
        co_return false;
    const bool kept = co_await Platform::credentials().write(tokenKey(user.userCode), token);
    if (!kept)
        co_return false;
    // The profile is saved and the state changed only after the token has been kept.
    co_await ServiceRegistry::find<PersistenceController>().setUserInfo(user.toJson());
    m_user = std::move(user);
    m_token = std::move(token);
    Q_EMIT userInfoChanged();
    co_return true;
}

QCoro::Task<> AccountController::logout()
{
    const std::optional<UserInfo> user = std::exchange(m_user, std::nullopt);
    m_token.clear();
    // Emitted before the awaits so the view shows the signed-out state at once; the user code used
    // to remove the token comes from the copy taken above.
    Q_EMIT userInfoChanged();
    co_await ServiceRegistry::find<PersistenceController>().setUserInfo(std::nullopt);
    if (user)
        co_await Platform::credentials().remove(tokenKey(user->userCode));
}

void AccountController::clickLogout()
{
    Guard::spawn(logout());
}
