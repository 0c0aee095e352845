import QtQuick
import QtQuick.Controls
import Orvanta

// Settings on phones: the account card, then the language, the switch and the links,
// each in its own card.
Flickable {
    id: body

    contentHeight: column.implicitHeight + 32
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column
        x: 16
        width: body.width - 32
        topPadding: 16
        spacing: 14

        // The account's picture and name, or the default picture and "Login"; signing in
        // is not part of this program yet.
        Rectangle {
            objectName: "accountCard"
            width: parent.width
            height: 110
            radius: 12
            color: Theme.card
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16
                UserHead {
                    size: 70
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: AccountController.isLoggedIn ? AccountController.nickName : qsTrId("login.login")
                    font.pixelSize: 20
                    font.bold: true
                    color: Theme.onSurface
                }
            }
            Label {
                objectName: "accountLogout"
                visible: AccountController.isLoggedIn
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("login.logout")
                font.pixelSize: 16
                color: Theme.primary
                TapHandler { onTapped: AccountController.clickLogout() }
            }
        }

        CardColumn {
            width: parent.width
            LanguageRow {}
        }
        CardColumn {
            width: parent.width
            AutoCloseRow {}
        }
        OtherRows { width: parent.width }
    }
}
