pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The frame of the tip, exit and confirmation dialogs: the tip icon, the title and a
// close icon; the message; then Cancel and Confirm. The close icon, a tap outside and
// the back action close it without a value. Buttons are named after the dialog
// ("exitConfirm", "exitCancel", "exitClose") so tests can find them.
Popup {
    id: frame

    property int requestId: 0
    property string title: qsTrId("dlg.tips")
    property string message
    property string cancelText // no Cancel button when empty
    property string confirmText: qsTrId("dlg.sure")
    property int cancelValue: 0
    property int confirmValue: 1
    // Extra content below the message (the delete dialogs' check box).
    default property alias extra: extraContent.data
    property bool answered: false
    readonly property bool desktop: AppUtil.isDesktop

    function ask(id: int) {
        requestId = id
        answered = false
        open()
    }
    function finish(value: int) {
        if (answered)
            return
        answered = true
        DlgUtil.answer(requestId, value)
        close()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: desktop ? 400 : Math.min(parent.width - 80, 420)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: desktop ? 24 : 20
    topPadding: desktop ? 20 : 18

    onClosed: {
        if (!answered) {
            answered = true
            DlgUtil.dismiss(requestId)
        }
    }

    Overlay.modal: Rectangle { color: "#70000000" }
    background: Rectangle {
        radius: 12
        color: Theme.card
        border.width: Theme.dark ? 1 : 0
        border.color: Theme.divider
    }
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 } }

    contentItem: ColumnLayout {
        spacing: frame.desktop ? 18 : 14

        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Image {
                source: AppUtil.img("ic_tip")
                sourceSize.width: frame.desktop ? 32 : 24
                sourceSize.height: frame.desktop ? 32 : 24
                Layout.alignment: Qt.AlignTop
            }
            Label {
                text: frame.title
                font.pixelSize: frame.desktop ? 20 : 18
                font.bold: true
                color: Theme.onSurface
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            IconButton {
                objectName: frame.objectName + "Close"
                source: AppUtil.img("ic_x")
                iconSize: frame.desktop ? 32 : 24
                implicitWidth: iconSize + 4
                implicitHeight: iconSize + 4
                Layout.alignment: Qt.AlignTop
                onTapped: frame.close()
            }
        }

        Label {
            text: frame.message
            font.pixelSize: frame.desktop ? 18 : 16
            lineHeight: 1.15
            color: Theme.onSurfaceVariant
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
        }

        ColumnLayout {
            id: extraContent
            visible: children.length > 0
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: frame.desktop ? 16 : 8
            Layout.topMargin: 6
            Layout.fillWidth: true

            Item {
                visible: frame.desktop
                Layout.fillWidth: true
            }
            PillButton {
                objectName: frame.objectName + "Cancel"
                visible: frame.cancelText.length > 0
                text: frame.cancelText
                fill: frame.desktop ? Theme.quiet : Theme.primary
                hoverFill: Theme.hover
                textColor: Theme.onSurface
                outlined: !frame.desktop
                Layout.fillWidth: !frame.desktop
                Layout.preferredWidth: frame.desktop ? -1 : 1
                onClicked: frame.finish(frame.cancelValue)
            }
            PillButton {
                objectName: frame.objectName + "Confirm"
                text: frame.confirmText
                Layout.fillWidth: !frame.desktop
                Layout.preferredWidth: frame.desktop ? -1 : 1
                onClicked: frame.finish(frame.confirmValue)
            }
        }
    }
}
