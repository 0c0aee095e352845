#pragma once

#include "server/app_config.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <optional>

// What the screens need of the maker's web service: the addresses of its documents,
// the start configuration and the update check. Every failure is no result. With no
// service configured every address is empty and nothing leaves the device.
class WebService
{
public:
    virtual ~WebService() = default;
    // The documents follow the current language (a Chinese version for Chinese).
    virtual QUrl userAgreementUrl() const = 0;
    virtual QUrl privacyPolicyUrl() const = 0;
    virtual QUrl sdkListUrl() const = 0;
    virtual QUrl supportUrl() const = 0;
    // The public registration number shown on phones and where to look it up; empty
    // when the installation has none.
    virtual QString registrationNumber() const = 0;
    virtual QUrl registrationLookupUrl() const = 0;
    // Asked each time the main screen is created.
    virtual QCoro::Task<std::optional<AppConfig>> requestStartConfig() = 0;
    virtual QCoro::Task<std::optional<UpdateInfos>> requestCheckUpdate() = 0;
};

// The maker's service as this installation is configured (ApiConfig, WexaApi); with
// nothing configured it sends nothing and every answer is none.
class WexaWebService : public WebService
{
public:
    QUrl userAgreementUrl() const override;
    QUrl privacyPolicyUrl() const override;
    QUrl sdkListUrl() const override;
    QUrl supportUrl() const override;
    QString registrationNumber() const override { return {}; }
    QUrl registrationLookupUrl() const override { return {}; }
    QCoro::Task<std::optional<AppConfig>> requestStartConfig() override;
    QCoro::Task<std::optional<UpdateInfos>> requestCheckUpdate() override;
};
