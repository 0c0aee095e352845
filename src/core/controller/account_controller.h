#pragma once

#include "main/service_registry.h"

#include <QString>

// The signed-in account. Only the signed-out state exists for now: the stored account
// is loaded so that a later sign-in can pick it up.
class AccountController : public Service
{
    Q_OBJECT
    Q_PROPERTY(bool isLoggedIn READ isLoggedIn NOTIFY userInfoChanged)
public:
    using Service::Service;

    void onInit() override;

    bool isLoggedIn() const { return !m_userInfo.isEmpty(); }
    // The stored account as JSON text; "" when signed out.
    const QString &userInfo() const { return m_userInfo; }

Q_SIGNALS:
    void userInfoChanged();

private:
    QString m_userInfo;
};
