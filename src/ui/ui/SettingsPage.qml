import QtQuick
import QtQuick.Controls
import Orvanta

// The user's choices and the links to the maker.
Page {
    objectName: "/SettingsPage"

    background: Rectangle { color: Theme.page }
    header: NoTooltipAppBar { title: qsTrId("page.settings.title") }

    Loader {
        anchors.fill: parent
        sourceComponent: AppUtil.isDesktop ? pcBody : mobileBody
    }

    Component {
        id: pcBody
        SettingsPcBody {}
    }
    Component {
        id: mobileBody
        SettingsMobileBody {}
    }
}
