#include "language_controller.h"

#include "controller/persistence_controller.h"

void LanguageController::onInit()
{
    setValue(ServiceRegistry::find<PersistenceController>().getLocale());
}

void LanguageController::setValue(std::optional<AppLocale> value)
{
    if (m_value == value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
}
