pragma ComponentBehavior: Bound
import QtQuick
import Orvanta

// The card of links: about, the documents, support and the update check. The SDK
// list is shown on phones only.
CardColumn {
    id: card

    readonly property var rows: [
        { name: "aboutRow", text: qsTrId("page.settings.about"), shown: true },
        { name: "privacyRow", text: qsTrId("page.settings.privacy"), shown: true },
        { name: "agreementRow", text: qsTrId("page.settings.agreement"), shown: true },
        { name: "sdkListRow", text: qsTrId("page.settings.sdkList"), shown: !AppUtil.isDesktop },
        { name: "kfRow", text: qsTrId("page.settings.kf"), shown: true },
        { name: "upgradeRow", text: qsTrId("page.settings.upgrade"), shown: true }
    ]

    function run(name: string) {
        switch (name) {
        case "aboutRow": return SettingsActions.clickAbout()
        case "privacyRow": return SettingsActions.clickPrivacy()
        case "agreementRow": return SettingsActions.clickAgreement()
        case "sdkListRow": return SettingsActions.clickSdkList()
        case "kfRow": return SettingsActions.clickKf()
        case "upgradeRow": return SettingsActions.clickUpgrade()
        }
    }

    Repeater {
        model: card.rows.filter(row => row.shown)
        delegate: ListRow {
            required property var modelData
            required property int index
            objectName: modelData.name
            text: modelData.text
            divider: !AppUtil.isDesktop && index < card.rows.filter(row => row.shown).length - 1
            onTapped: card.run(modelData.name)
        }
    }
}
