import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The bottom of the send screen: after the transfer, the way home (with the countdown
// of the automatic closing) and, on desktops, to the sent records; while the receiver
// cannot be reached, the lost-connection bar with home and reconnect instead.
ColumnLayout {
    id: area

    required property SendVideoState actions
    readonly property bool desktop: AppUtil.isDesktop
    readonly property bool lost: ConnectStatusController.showReConnect
    readonly property bool ended: !TransferResultController.isTransfer
    readonly property string homeText: AutoCloseController.autoClosing
                                       ? qsTrId("page.received.backHome2").arg(AutoCloseController.countdown)
                                       : qsTrId("page.received.backHome")

    visible: lost || ended
    spacing: 14

    // Lets the column take the whole width, so its rows centre in it.
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 0
        Layout.bottomMargin: -area.spacing
    }

    // Lost connection.
    Rectangle {
        objectName: "sendDisconnectBar"
        visible: area.lost
        radius: height / 2
        color: "#F53F3F"
        implicitHeight: 48
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: area.desktop ? Math.min(area.width, Math.max(500, lostRow.implicitWidth + 48))
                                            : area.width
        Row {
            id: lostRow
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
                font.pixelSize: area.desktop ? 17 : 15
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

    RowLayout {
        visible: area.lost
        spacing: area.desktop ? 24 : 12
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: !area.desktop
        PillButton {
            objectName: "sendReturnHomeButton"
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
            objectName: "sendReConnectButton"
            text: qsTrId("page.received.reConn")
            fill: Theme.send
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
            objectName: "sendBackHomeButton"
            text: area.homeText
            fill: area.desktop ? Theme.quiet : Theme.send
            hoverFill: area.desktop ? Theme.hover : Theme.sendHover
            textColor: area.desktop ? Theme.onSurface : Theme.onPrimary
            Layout.preferredWidth: area.desktop ? 338 : -1
            Layout.preferredHeight: 50
            Layout.fillWidth: !area.desktop
            onClicked: area.actions.clickBack()
        }
        PillButton {
            objectName: "sendNoteButton"
            visible: area.desktop
            text: qsTrId("page.send.comeToReceived")
            fill: Theme.send
            Layout.preferredWidth: 338
            Layout.preferredHeight: 50
            onClicked: area.actions.clickComeToNote()
        }
    }
}
