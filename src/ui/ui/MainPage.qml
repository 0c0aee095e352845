import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The home screen: sending and receiving start here.
Page {
    objectName: "/MainPage"

    Component.onCompleted: WindowController.preventClose = AppUtil.isDesktop

    background: Rectangle { color: Theme.surface }

    header: ToolBar {
        background: Rectangle { color: Theme.primary }
        implicitHeight: 56
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            Label {
                text: qsTrId("appName")
                font.pixelSize: 20
                font.bold: true
                color: Theme.onPrimary
                Layout.fillWidth: true
            }
            Label {
                text: AccountController.isLoggedIn ? "" : qsTrId("login.login")
                color: Theme.onPrimary
            }
        }
    }

    GridLayout {
        anchors.centerIn: parent
        columns: AppUtil.isDesktop ? 2 : 1
        columnSpacing: 40
        rowSpacing: 24

        Repeater {
            model: [qsTrId("page.main.sendVideo"), qsTrId("page.main.receivedVideo")]
            delegate: Button {
                required property string modelData
                text: modelData
                font.pixelSize: 20
                Layout.preferredWidth: AppUtil.isDesktop ? 360 : 300
                Layout.preferredHeight: AppUtil.isDesktop ? 200 : 120
            }
        }
    }
}
