#pragma once

#include "platform/system_services.h"
#include "platform/web_service.h"

#include <QList>

// Stands in for the browser, the keep-awake request and the end of the program, and
// remembers what was asked.
class RecordingSystem : public SystemServices
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return openSucceeds;
    }
    void keepAwake() override { ++keepAwakeRequests; }
    void exitApp(int code) override { exitCodes << code; }

    QList<QUrl> opened;
    bool openSucceeds = true;
    int keepAwakeRequests = 0;
    QList<int> exitCodes;
};

// The maker's web service with fixed addresses and a fixed update answer.
class FakeWebService : public WebService
{
public:
    QUrl userAgreementUrl() const override { return QUrl(QStringLiteral("https://docs.example/agreement")); }
    QUrl privacyPolicyUrl() const override { return QUrl(QStringLiteral("https://docs.example/privacy")); }
    QUrl sdkListUrl() const override { return QUrl(QStringLiteral("https://docs.example/sdk")); }
    QUrl supportUrl() const override { return QUrl(QStringLiteral("https://support.example/")); }
    QString registrationNumber() const override { return registration; }
    QUrl registrationLookupUrl() const override { return QUrl(QStringLiteral("https://lookup.example/")); }
    QCoro::Task<std::optional<AppConfig>> requestStartConfig() override
    {
        ++startConfigRequests;
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<UpdateInfos>> requestCheckUpdate() override
    {
        ++updateChecks;
        co_return update;
    }

    QString registration;
    std::optional<UpdateInfos> update;
    int startConfigRequests = 0;
    int updateChecks = 0;
};
