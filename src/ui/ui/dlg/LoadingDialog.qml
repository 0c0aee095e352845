import QtQuick
import QtQuick.Controls
import Orvanta

// A busy square in the middle of the screen. Taps around it are swallowed; only the
// back action or the caller closes it.
Popup {
    id: loading

    property string text

    objectName: "loading"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 150
    height: 150
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 10

    Overlay.modal: Rectangle { color: "transparent" }
    background: Rectangle {
        radius: 12
        color: Theme.card
        border.width: 1
        border.color: Theme.divider
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: 20
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: loading.visible
                implicitWidth: 48
                implicitHeight: 48
            }
            Label {
                width: parent.width
                text: loading.text
                font.pixelSize: 15
                color: Theme.onSurface
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}
