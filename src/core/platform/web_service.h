#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <optional>

// An update the maker's web service announces.
struct UpdateNotice
{
    QString description;
    QUrl downloadUrl;
    bool forced = false;
};

// What the screens need of the maker's web service: the addresses of its documents
// and the update check. With no service configured every address is empty and there
// is never an update, so nothing leaves the device.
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
    // Asked each time the main screen is created; may offer an update later on.
    virtual void requestStartConfig() = 0;
    // None when there is no update or the answer failed.
    virtual QCoro::Task<std::optional<UpdateNotice>> requestCheckUpdate() = 0;
};

class UnconfiguredWebService : public WebService
{
public:
    QUrl userAgreementUrl() const override { return {}; }
    QUrl privacyPolicyUrl() const override { return {}; }
    QUrl sdkListUrl() const override { return {}; }
    QUrl supportUrl() const override { return {}; }
    QString registrationNumber() const override { return {}; }
    QUrl registrationLookupUrl() const override { return {}; }
    void requestStartConfig() override { }
    QCoro::Task<std::optional<UpdateNotice>> requestCheckUpdate() override { co_return std::nullopt; }
};
