import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// Asks before a file's transfer is cancelled: 0 keeps it, 1 cancels it, 2 cancels it
// and deletes the local file (only when the box is offered and ticked).
DialogFrame {
    id: dialog

    property bool offersFile: false

    function askWith(id: int, offers: bool) {
        offersFile = offers
        // The box starts ticked every time.
        CheckBoxController.setValue(true)
        ask(id)
    }

    objectName: "delTask"
    title: qsTrId("dlg.delTaskTitle")
    message: qsTrId("dlg.delTaskContent")
    cancelText: qsTrId("dlg.cancel")
    confirmText: qsTrId("dlg.sure")
    confirmValue: offersFile && CheckBoxController.value ? 2 : 1

    InkWell {
        objectName: "delTaskCheckLine"
        visible: dialog.offersFile
        radius: 6
        implicitHeight: line.implicitHeight + 12
        Layout.fillWidth: true
        onTapped: CheckBoxController.updateValue()

        RowLayout {
            id: line
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Image {
                source: AppUtil.img(CheckBoxController.value ? "ic_box_on" : "ic_box_off")
                sourceSize.width: 22
                sourceSize.height: 22
            }
            Label {
                text: qsTrId("dlg.deleteCache")
                font.pixelSize: AppUtil.isDesktop ? 16 : 15
                color: Theme.onSurface
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }
}
