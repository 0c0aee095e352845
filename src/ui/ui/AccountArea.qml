import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The account in the desktop top bar. Signed out: the default picture and "Login"
// (signing in is not part of this program yet). Signed in: the picture and the name;
// a tap toggles a pop-up with the account and "Logout". A press anywhere else closes
// the pop-up, so the history and settings buttons close it before they open a screen.
Item {
    id: area

    objectName: "accountArea"
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: 8
        UserHead {
            size: 36
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            objectName: "accountName"
            anchors.verticalCenter: parent.verticalCenter
            text: AccountController.isLoggedIn ? AccountController.nickName : qsTrId("login.login")
            font.pixelSize: 16
            color: Theme.onSurface
            elide: Text.ElideRight
            width: Math.min(implicitWidth, 200)
        }
    }

    InkWell {
        anchors.fill: parent
        anchors.margins: -4
        radius: 8
        onTapped: {
            if (AccountController.isLoggedIn && !popup.visible)
                popup.open()
        }
    }

    Popup {
        id: popup
        objectName: "accountPopup"
        y: area.height + 10
        x: area.width - width
        width: 240
        padding: 16
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Rectangle {
            radius: 12
            color: Theme.card
            border.width: 1
            border.color: Theme.divider
        }

        contentItem: ColumnLayout {
            spacing: 12
            RowLayout {
                spacing: 12
                UserHead { size: 48 }
                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true
                    Label {
                        text: AccountController.nickName
                        font.pixelSize: 16
                        font.bold: true
                        color: Theme.onSurface
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    Label {
                        text: AccountController.userCode
                        font.pixelSize: 13
                        color: Theme.onSurfaceVariant
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
            }
            Rectangle {
                color: Theme.divider
                implicitHeight: 1
                Layout.fillWidth: true
            }
            InkWell {
                objectName: "logoutRow"
                radius: 8
                implicitHeight: 40
                Layout.fillWidth: true
                onTapped: {
                    popup.close()
                    AccountController.clickLogout()
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    text: qsTrId("login.logout")
                    font.pixelSize: 16
                    color: Theme.onSurface
                }
            }
        }
    }
}
