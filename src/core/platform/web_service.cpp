/*
 * Answers each web service question by forwarding it, document and support addresses to ApiConfig,
 * the start configuration and update check to WexaApi, with no logic of its own.
 */
#include "web_service.h"

#include "server/api_config.h"
#include "server/wexa_api.h"

QUrl WexaWebService::userAgreementUrl() const
{
    return ApiConfig::getYhxy();
}

QUrl WexaWebService::privacyPolicyUrl() const
{
    return ApiConfig::getYszc();
}

QUrl WexaWebService::sdkListUrl() const
{
    return ApiConfig::getSdkList();
}

QUrl WexaWebService::supportUrl() const
{
    return ApiConfig::URL_KF();
}

QCoro::Task<std::optional<AppConfig>> WexaWebService::requestStartConfig()
{
    return WexaApi::requestStartConfig();
}

QCoro::Task<std::optional<UpdateInfos>> WexaWebService::requestCheckUpdate()
{
    return WexaApi::requestCheckUpdate();
}
