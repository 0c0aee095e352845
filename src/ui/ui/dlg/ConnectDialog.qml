import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// After a lost connection: the sender's code again. It closes once the sender answers;
// on failure it stays open with the toast of the check.
Popup {
    id: dialog

    property int requestId: 0
    property bool answered: false
    readonly property bool desktop: AppUtil.isDesktop

    function ask(id: int) {
        requestId = id
        answered = false
        field.text = ""
        open()
        field.forceActiveFocus()
    }

    objectName: "connectDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: desktop ? 475 : Math.min(parent.width - 48, 420)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: desktop ? 24 : 20

    onClosed: {
        if (!answered) {
            answered = true
            DlgUtil.dismiss(requestId)
        }
    }

    Connections {
        target: DlgUtil
        function onAnswered(requestId: int, result: int) {
            if (requestId === dialog.requestId && dialog.opened) {
                dialog.answered = true
                dialog.close()
            }
        }
    }

    ConnectState { id: connectState }

    Overlay.modal: Rectangle { color: "#70000000" }
    background: Rectangle {
        radius: 12
        color: Theme.card
        border.width: Theme.dark ? 1 : 0
        border.color: Theme.divider
    }

    contentItem: ColumnLayout {
        spacing: 18

        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Label {
                text: qsTrId("page.connect.code")
                font.pixelSize: dialog.desktop ? 19 : 17
                font.bold: true
                color: Theme.onSurface
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            IconButton {
                objectName: "connectDialogClose"
                source: AppUtil.img("ic_x")
                iconSize: dialog.desktop ? 32 : 24
                implicitWidth: iconSize + 4
                implicitHeight: iconSize + 4
                Layout.alignment: Qt.AlignTop
                onTapped: dialog.close()
            }
        }
        CodeField {
            id: field
            objectName: "connectDialogField"
            actions: connectState
            Layout.fillWidth: true
            onAccepted: connectState.clickReconnect(dialog.requestId, text)
        }
        PillButton {
            objectName: "connectDialogButton"
            text: qsTrId("page.received.reConn")
            fill: Theme.receive
            hoverFill: Theme.receiveHover
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            onClicked: connectState.clickReconnect(dialog.requestId, field.text)
        }
    }
}
