import QtQuick
import Orvanta

// The switch for closing finished transfer screens by themselves.
ListRow {
    objectName: "autoCloseRow"
    text: qsTrId("page.settings.autoCloseTransferPage")
    trailing: AppUtil.img(SettingsController.autoClose ? "ic_open" : "ic_close")
    trailingSize: Qt.size(35, 20)
    onTapped: SettingsActions.clickAutoClose()
}
