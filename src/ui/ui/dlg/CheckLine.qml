import QtQuick
import QtQuick.Controls
import Orvanta

// "Delete local files simultaneously" with the shared box of the delete dialogs.
InkWell {
    id: line

    readonly property bool checked: CheckBoxController.value

    implicitHeight: row.implicitHeight + 12
    radius: 8
    onTapped: CheckBoxController.updateValue()

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 2
        width: parent.width - 4
        spacing: 10
        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: AppUtil.img(line.checked ? "ic_check" : "ic_radio_no")
            sourceSize.width: 22
            sourceSize.height: 22
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32
            text: qsTrId("dlg.deleteCache")
            font.pixelSize: AppUtil.isDesktop ? 16 : 15
            color: Theme.onSurface
            wrapMode: Text.Wrap
        }
    }
}
