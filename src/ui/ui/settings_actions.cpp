/*
 * Carries out the settings, language and about screens' actions as a QML singleton. Navigation
 * goes through Navigator, documents and links open in the system's URL handler, and setting
 * changes go through the controllers. Slower steps run as coroutines under Guard::spawn, and
 * failures show as warning toasts.
 */
#include "settings_actions.h"

#include "controller/language_controller.h"
#include "controller/log_controller.h"
#include "controller/persistence_controller.h"
#include "controller/settings_controller.h"
#include "ext/translations.h"
#include "main/navigator.h"
#include "platform/platform.h"
#include "platform/system_services.h"
#include "platform/user_interface.h"
#include "platform/web_service.h"
#include "utils/dlg_util.h"
#include "utils/guard.h"
#include "utils/util.h"

namespace {
void warn(const char *id)
{
    // Each warning here is a translated text shown in the warning style.
    Platform::ui().showToast(Translations::text(id), ToastStyle::warning);
}
} // namespace

void SettingsActions::clickLanguage()
{
    ServiceRegistry::find<Navigator>().pushNamed(Routes::languagePage);
}

void SettingsActions::clickAutoClose()
{
    Guard::spawn(autoClose());
}

QCoro::Task<> SettingsActions::autoClose()
{
    auto &settings = ServiceRegistry::find<SettingsController>();
    const bool value = !settings.autoClose();
    // Stored before it shows, so a switch the user sees on is one the next start keeps.
    co_await ServiceRegistry::find<PersistenceController>().setAutoClose(value);
    settings.setAutoClose(value);
}

void SettingsActions::clickAbout()
{
    ServiceRegistry::find<Navigator>().pushNamed(Routes::aboutPage);
}

void SettingsActions::clickPrivacy()
{
    openDocument(Translations::text("page.settings.privacy"), Platform::webService().privacyPolicyUrl());
}

void SettingsActions::clickAgreement()
{
    openDocument(Translations::text("page.settings.agreement"), Platform::webService().userAgreementUrl());
}

void SettingsActions::clickSdkList()
{
    openDocument(Translations::text("page.settings.sdkList"), Platform::webService().sdkListUrl());
}

void SettingsActions::clickKf()
{
    // The support link opens without any network check.
    Platform::system().openUrl(Platform::webService().supportUrl());
}

void SettingsActions::openDocument(const QString &title, const QUrl &url)
{
    Q_UNUSED(title) // the in-app page's title, on platforms that have one
    if (!Util::isDesktop() && !Util::isNetConnected()) {
        warn("page.main.noNet");
        return;
    }
    // No platform this program is built for here has an in-app web view, so phones
    // too open the document in the system's browser.
    Platform::system().openUrl(url);
}

void SettingsActions::clickUpgrade()
{
    Guard::spawn(upgrade());
}

QCoro::Task<> SettingsActions::upgrade()
{
    if (!Util::isNetConnected()) {
        warn("page.main.noNet");
        co_return;
    }
    // An empty result means there is nothing newer, so the user is told this is already the latest
    // version.
    const std::optional<UpdateInfos> update = co_await Platform::webService().requestCheckUpdate();
    if (!update) {
        warn("dlg.alreadyLatestVersion");
        co_return;
    }
    DlgUtil::instance().showUpgradeDialog(update->notice());
}

void SettingsActions::chooseLanguage(int row)
{
    Guard::spawn(choose(row));
}

QCoro::Task<> SettingsActions::choose(int row)
{
    const QList<AppLocale> locales = AppLocaleUtils::supportedLocales();
    std::optional<AppLocale> choice;
    // Any row outside the list, such as -1, leaves the choice empty, which the header describes as
    // following the system. Row 2 picks the third locale.
    if (row >= 0 && row < locales.size())
        choice = locales.at(row);
    co_await ServiceRegistry::find<LanguageController>().choose(choice);
}

QStringList SettingsActions::languageNames()
{
    QStringList names;
    // Built from the same supportedLocales list that choose() indexes, so row n here is locale n
    // there.
    for (AppLocale locale : AppLocaleUtils::supportedLocales())
        names << AppLocaleExt::humanName(locale);
    return names;
}

void SettingsActions::openLogFile()
{
    // A failed open gives the open-failure warning.
    if (!Platform::system().openUrl(QUrl::fromLocalFile(LogController::getLogFilePath())))
        warn("page.select.openFileFail");
}

QString SettingsActions::registrationNumber()
{
    return Platform::webService().registrationNumber();
}

void SettingsActions::openRegistrationLookup()
{
    Platform::system().openUrl(Platform::webService().registrationLookupUrl());
}
