pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// Offers an update in the platform's alert look. "Update Now" opens the download and
// leaves the dialog open. An update that may be declined also has "Cancel" and closes
// with the back action; a forced one has neither and stays until the program ends.
Popup {
    id: dialog

    property string content
    property url url
    property bool isForce: false

    function offer(text: string, address: url, forced: bool) {
        // A forced offer on screen is not traded for one the user may decline.
        if (opened && isForce && !forced)
            return
        content = text
        url = address
        isForce = forced
        open()
    }

    objectName: "upgrade"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: AppUtil.isDesktop ? 480 : parent.width - 48
    modal: true
    focus: true
    closePolicy: dialog.isForce ? Popup.NoAutoClose : Popup.CloseOnEscape
    padding: 24
    bottomPadding: 12

    Overlay.modal: Rectangle { color: "#70000000" }
    background: Rectangle {
        radius: 24
        color: Theme.card
    }

    contentItem: ColumnLayout {
        spacing: 16

        Label {
            objectName: "upgradeTitle"
            text: qsTrId("dlg.updateTipTxt")
            font.pixelSize: 22
            color: Theme.onSurface
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        // Long release notes scroll instead of pushing the buttons off the screen.
        Flickable {
            clip: true
            contentHeight: contentText.implicitHeight
            implicitHeight: Math.min(contentText.implicitHeight, dialog.parent.height * 0.5)
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight

            Label {
                id: contentText
                objectName: "upgradeContent"
                width: parent.width
                text: dialog.content
                textFormat: Text.PlainText
                font.pixelSize: 15
                lineHeight: 1.4
                color: Theme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
        }

        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            AlertButton {
                objectName: "upgradeCancel"
                visible: !dialog.isForce
                text: qsTrId("dlg.cancel")
                onClicked: dialog.close()
            }
            AlertButton {
                objectName: "upgradeConfirm"
                text: qsTrId("dlg.updateNowTxt")
                onClicked: AppUtil.openUrl(dialog.url)
            }
        }
    }

    component AlertButton: Button {
        id: button
        flat: true
        font.pixelSize: 15
        font.bold: true
        contentItem: Text {
            text: button.text
            font: button.font
            color: Theme.primary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            implicitHeight: 40
            radius: 20
            color: button.down || button.hovered ? Theme.hover : "transparent"
        }
    }
}
