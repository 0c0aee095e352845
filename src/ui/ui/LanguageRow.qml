import QtQuick
import Orvanta

// The settings row that names the chosen language and opens the language screen.
ListRow {
    objectName: "languageRow"
    text: qsTrId("page.settings.language")
    value: LanguageController.followsSystem ? qsTrId("page.language.system")
                                            : SettingsActions.languageNames()[LanguageController.locale]
    onTapped: SettingsActions.clickLanguage()
}
