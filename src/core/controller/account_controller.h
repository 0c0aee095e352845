#pragma once

#include "main/service_registry.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <optional>

// The account as the key-value store keeps it ("ls_user_info"). The access token is not
// part of it: that is a secret and lives in the system's credential store.
struct UserInfo
{
    QString userCode;
    QString nickName;
    QString headImgUrl;

    // None for text that is not a JSON object.
    static std::optional<UserInfo> fromJson(const QString &text);
    QString toJson() const;
    // An empty code and the text "null" both mean that there is no account.
    bool hasUserCode() const;
};

// The signed-in account. The stored account is loaded at registration; its access token
// is read from the credential store in the start-up's second phase, and only with both
// does the program count as signed in. Signing in itself is not part of this program
// yet: signIn is where that flow will hand over its result.
class AccountController : public Service
{
    Q_OBJECT
    Q_PROPERTY(bool isLoggedIn READ isLoggedIn NOTIFY userInfoChanged)
    Q_PROPERTY(QString nickName READ nickName NOTIFY userInfoChanged)
    Q_PROPERTY(QString userCode READ userCode NOTIFY userInfoChanged)
    Q_PROPERTY(QUrl headImgUrl READ headImgUrl NOTIFY userInfoChanged)
public:
    using Service::Service;

    void onInit() override;
    // Reads the stored account's access token. Without a credential store, or without a
    // token in it, the program stays signed out.
    QCoro::Task<> init();

    bool isLoggedIn() const;
    QString nickName() const { return m_user ? m_user->nickName : QString(); }
    QString userCode() const { return isLoggedIn() ? m_user->userCode : QString(); }
    QUrl headImgUrl() const;
    // "" while signed out.
    QString accessToken() const { return isLoggedIn() ? m_token : QString(); }

    // Keeps an account and its token. The account is stored only when its token could be
    // kept in the credential store; false otherwise.
    QCoro::Task<bool> signIn(UserInfo user, QString token);
    // Forgets the account and its token.
    QCoro::Task<> logout();
    Q_INVOKABLE void clickLogout();

    static QString tokenKey(const QString &userCode);

Q_SIGNALS:
    void userInfoChanged();

private:
    std::optional<UserInfo> m_user;
    QString m_token;
    // A token an older version left in the clear, moved to the credential store by init.
    QString m_clearToken;
};
