pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The platform's alert look: a title, the content, and two text buttons at the end.
// It is not closed by a tap outside nor by the back action: only a button answers.
Popup {
    id: alert

    property int requestId: 0
    property string title
    property string declineText
    property string acceptText
    default property alias content: body.data

    function ask(id: int) {
        requestId = id
        open()
    }
    function finish(value: int) {
        close()
        DlgUtil.answer(requestId, value)
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent.width - 48, 480)
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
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
            text: alert.title
            font.pixelSize: 22
            color: Theme.onSurface
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        ColumnLayout {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            Repeater {
                model: [
                    { text: alert.declineText, value: 0, name: alert.objectName + "Decline" },
                    { text: alert.acceptText, value: 1, name: alert.objectName + "Accept" }
                ]
                delegate: Button {
                    id: action
                    required property var modelData
                    objectName: modelData.name
                    text: modelData.text
                    flat: true
                    font.pixelSize: 15
                    font.bold: true
                    contentItem: Text {
                        text: action.text
                        font: action.font
                        color: Theme.primary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        implicitHeight: 40
                        radius: 20
                        color: action.down || action.hovered ? Theme.hover : "transparent"
                    }
                    onClicked: alert.finish(modelData.value)
                }
            }
        }
    }
}
