import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// This device's pairing code again, for a receiver that must reconnect; copying it
// closes the dialog.
Popup {
    id: dialog

    readonly property bool desktop: AppUtil.isDesktop

    objectName: "codeDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: desktop ? 475 : Math.min(parent.width - 48, 420)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: desktop ? 28 : 20
    topPadding: desktop ? 20 : 16

    Overlay.modal: Rectangle { color: "#70000000" }
    background: Rectangle {
        radius: 12
        color: Theme.card
        border.width: Theme.dark ? 1 : 0
        border.color: Theme.divider
    }

    SelectVideoState { id: selectState }

    contentItem: ColumnLayout {
        spacing: dialog.desktop ? 20 : 16

        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Label {
                text: qsTrId("page.select.code")
                font.pixelSize: dialog.desktop ? 20 : 18
                font.bold: true
                color: Theme.onSurface
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            IconButton {
                objectName: "codeDialogClose"
                source: AppUtil.img("ic_x")
                iconSize: dialog.desktop ? 32 : 24
                implicitWidth: iconSize + 4
                implicitHeight: iconSize + 4
                Layout.alignment: Qt.AlignTop
                onTapped: dialog.close()
            }
        }
        Rectangle {
            radius: 12
            color: "transparent"
            border.width: 1.5
            border.color: Theme.primary
            Layout.fillWidth: true
            Layout.preferredHeight: dialog.desktop ? 96 : 76
            Label {
                objectName: "codeDialogText"
                anchors.fill: parent
                anchors.margins: 12
                text: selectState.code
                font.pixelSize: dialog.desktop ? 52 : 38
                font.bold: true
                font.letterSpacing: 3
                color: Theme.primary
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        IconPillButton {
            objectName: "codeDialogCopy"
            text: qsTrId("page.select.copyCode")
            iconSource: AppUtil.img("ic_copy_white")
            fill: Theme.send
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: !dialog.desktop
            Layout.preferredWidth: dialog.desktop ? Math.max(220, implicitWidth) : -1
            Layout.preferredHeight: 48
            onClicked: {
                selectState.clickCopyCode()
                dialog.close()
            }
        }
    }
}
