import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The bottom of the receive screen: after the transfer, the way home (with the
// countdown of the automatic closing) and, on desktops, to the received records; while
// the sender cannot be reached, home and reconnect instead, on phones under a red bar.
ColumnLayout {
    id: area

    required property ReceivedVideoState actions
    readonly property bool desktop: AppUtil.isDesktop
    readonly property bool lost: ConnectStatusController.showReConnect
    readonly property bool ended: !TransferResultController.isTransfer
    readonly property string homeText: AutoCloseController.autoClosing
                                       ? qsTrId("page.received.backHome2").arg(AutoCloseController.countdown)
                                       : qsTrId("page.received.backHome")

    visible: lost || ended
    spacing: 14

    Rectangle {
        objectName: "receivedDisconnectBar"
        visible: area.lost && !area.desktop
        radius: height / 2
        color: "#F53F3F"
        implicitHeight: 48
        Layout.fillWidth: true
        Row {
            anchors.centerIn: parent
            spacing: 10
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: AppUtil.img("ic_disconnect")
                sourceSize.width: 24
                sourceSize.height: 24
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, area.width - 90)
                text: qsTrId("page.received.disConn")
                font.pixelSize: 15
                font.bold: true
                color: "#FFFFFF"
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
                elide: Text.ElideRight
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: area.actions.clickReConnect()
        }
    }

    // Lost connection.
    RowLayout {
        visible: area.lost
        spacing: area.desktop ? 24 : 12
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: !area.desktop
        PillButton {
            objectName: "receivedReturnHomeButton"
            text: area.homeText
            fill: Theme.quiet
            hoverFill: Theme.hover
            textColor: Theme.onSurface
            Layout.preferredWidth: area.desktop ? 338 : 1
            Layout.preferredHeight: 50
            Layout.fillWidth: !area.desktop
            onClicked: area.actions.clickBack()
        }
        PillButton {
            objectName: "receivedReConnectButton"
            text: qsTrId("page.received.reConn")
            fill: Theme.receive
            hoverFill: Theme.receiveHover
            Layout.preferredWidth: area.desktop ? 338 : 1
            Layout.preferredHeight: 50
            Layout.fillWidth: !area.desktop
            onClicked: area.actions.clickReConnect()
        }
    }

    // Transfer ended.
    RowLayout {
        visible: !area.lost
        spacing: 24
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: !area.desktop
        PillButton {
            objectName: "receivedBackHomeButton"
            text: area.homeText
            fill: area.desktop ? Theme.quiet : Theme.receive
            hoverFill: area.desktop ? Theme.hover : Theme.receiveHover
            textColor: area.desktop ? Theme.onSurface : "#FFFFFF"
            Layout.preferredWidth: area.desktop ? 338 : -1
            Layout.preferredHeight: 50
            Layout.fillWidth: !area.desktop
            onClicked: area.actions.clickBack()
        }
        PillButton {
            objectName: "receivedNoteButton"
            visible: area.desktop
            text: qsTrId("page.received.comeToReceived")
            fill: Theme.receive
            hoverFill: Theme.receiveHover
            Layout.preferredWidth: 338
            Layout.preferredHeight: 50
            onClicked: area.actions.clickComeToNote()
        }
    }
}
