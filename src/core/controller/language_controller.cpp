#include "language_controller.h"

#include "controller/persistence_controller.h"

void LanguageController::onInit()
{
    setValue(ServiceRegistry::find<PersistenceController>().getLocale());
}

QCoro::Task<> LanguageController::choose(std::optional<AppLocale> choice)
{
    // Stored first, so that a language the user sees is one the next start keeps.
    co_await ServiceRegistry::find<PersistenceController>().setLocale(choice);
    if (choice)
        LocaleSettings::instance().setLocale(*choice);
    else
        LocaleSettings::instance().useDeviceLocale();
    setValue(choice);
}

void LanguageController::setValue(std::optional<AppLocale> value)
{
    if (m_value == value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
}
