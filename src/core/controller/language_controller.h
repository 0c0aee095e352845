#pragma once

#include "ext/applocale_ext.h"
#include "main/service_registry.h"

#include <optional>

// The user's choice of language; none means "Follow System".
class LanguageController : public Service
{
    Q_OBJECT
    Q_PROPERTY(bool followsSystem READ followsSystem NOTIFY valueChanged)
    Q_PROPERTY(Locales::AppLocale locale READ localeOrEnglish NOTIFY valueChanged)
public:
    using Service::Service;

    void onInit() override;

    std::optional<AppLocale> value() const { return m_value; }
    void setValue(std::optional<AppLocale> value);

    bool followsSystem() const { return !m_value; }
    AppLocale localeOrEnglish() const { return m_value.value_or(AppLocale::en); }

Q_SIGNALS:
    void valueChanged();

private:
    std::optional<AppLocale> m_value;
};
