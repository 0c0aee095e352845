#pragma once

#include "ext/applocale_ext.h"
#include "main/service_registry.h"

#include <QCoroTask>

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

    // The language screen's choice, a language or none for "Follow System": stores it,
    // applies it (the interface switches language at once) and then shows it as chosen.
    QCoro::Task<> choose(std::optional<AppLocale> choice);

    bool followsSystem() const { return !m_value; }
    AppLocale localeOrEnglish() const { return m_value.value_or(AppLocale::en); }

Q_SIGNALS:
    void valueChanged();

private:
    std::optional<AppLocale> m_value;
};
