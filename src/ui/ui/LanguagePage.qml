pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// "Follow System" and the six languages; a tap switches the whole program at once.
Page {
    id: page
    objectName: "/LanguagePage"

    readonly property bool desktop: AppUtil.isDesktop
    readonly property int chosen: LanguageController.followsSystem ? -1 : LanguageController.locale

    background: Rectangle { color: page.desktop ? Theme.page : Theme.card }
    header: NoTooltipAppBar { title: qsTrId("page.settings.language") }

    Flickable {
        anchors.fill: parent
        contentHeight: list.height + 80
        boundsBehavior: Flickable.StopAtBounds

        CardColumn {
            id: list
            y: page.desktop ? 40 : 0
            x: (parent.width - width) / 2
            width: page.desktop ? 440 : page.width
            radius: page.desktop ? 12 : 0

            Repeater {
                model: [qsTrId("page.language.system")].concat(SettingsActions.languageNames())
                delegate: ListRow {
                    required property string modelData
                    required property int index
                    objectName: "language" + (index - 1)
                    text: modelData
                    trailing: page.chosen === index - 1 ? AppUtil.img("ic_check") : ""
                    divider: index < 6
                    onTapped: SettingsActions.chooseLanguage(index - 1)
                }
            }
        }
    }
}
