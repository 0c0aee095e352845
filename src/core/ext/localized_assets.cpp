/*
 * Builds per-language asset paths from the current table's "code" text, and re-emits
 * LocaleSettings' locale changes as changed so that bindings on every property read their paths
 * again.
 */
#include "localized_assets.h"

#include "ext/translations.h"
#include "utils/util.h"

LocalizedAssets::LocalizedAssets(QObject *parent)
    : QObject(parent)
{
    connect(
        &LocaleSettings::instance(), &LocaleSettings::currentLocaleChanged, this, &LocalizedAssets::changed);
}

QString LocalizedAssets::path(const QString &fileName)
{
    const QString code = Translations::textIn(LocaleSettings::instance().currentLocale(), "code");
    return QStringLiteral("assets/img/") + code + QLatin1Char('/') + fileName;
}

QString LocalizedAssets::mainLogo(const QString &number)
{
    // Example: on a phone with number "2" the file is main_logo_mobile2.svg; an empty number gives
    // main_logo_mobile.svg.
    const QString form = Util::isDesktop() ? QStringLiteral("pc") : QStringLiteral("mobile");
    return path(QStringLiteral("main_logo_") + form + number + QStringLiteral(".svg"));
}
