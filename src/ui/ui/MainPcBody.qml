pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The main screen on desktops: the top bar, the illustration, the two big actions and
// the running-transfer card.
Item {
    id: body

    required property MainState actions

    LocalizedAssets { id: art }

    RowLayout {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 28
        anchors.rightMargin: 20
        height: 76
        spacing: 12

        Image {
            source: AppUtil.img("ic_icon")
            sourceSize.width: 36
            sourceSize.height: 36
        }
        Label {
            text: qsTrId("appName")
            font.pixelSize: 22
            font.bold: true
            color: Theme.onSurface
        }
        Item { Layout.fillWidth: true }

        AccountArea {
            Layout.rightMargin: 8
        }
        IconButton {
            objectName: "noteButton"
            source: AppUtil.img(Theme.dark ? "ic_history_dark" : "ic_history")
            iconSize: 30
            onTapped: body.actions.clickNote()
        }
        IconButton {
            objectName: "settingsButton"
            source: AppUtil.img(Theme.dark ? "ic_settings_dark" : "ic_settings")
            iconSize: 30
            onTapped: body.actions.clickSettings()
        }
    }

    // The body starts below the place of the running-transfer card, so the card never
    // covers the slogan.
    ColumnLayout {
        id: content
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 120
        anchors.bottomMargin: 30
        spacing: 36

        Item { Layout.fillHeight: true }

        Image {
            objectName: "mainIllustration"
            source: AppUtil.asset(art.icMainPc)
            sourceSize.width: 1920
            fillMode: Image.PreserveAspectFit
            Layout.alignment: Qt.AlignHCenter
            // At most the drawing's own size, smaller when the window is short.
            Layout.preferredWidth: Math.min(960, body.width - 120,
                                            (content.height - 140) * implicitWidth / Math.max(1, implicitHeight))
            Layout.preferredHeight: Layout.preferredWidth * implicitHeight / Math.max(1, implicitWidth)
        }

        RowLayout {
            spacing: 28
            Layout.alignment: Qt.AlignHCenter

            Repeater {
                model: [
                    { name: "sendButton", index: 1, icon: "ic_send", text: qsTrId("page.main.sendVideo"),
                      fill: Theme.send, hover: Theme.sendHover },
                    { name: "receiveButton", index: 2, icon: "ic_receive", text: qsTrId("page.main.receivedVideo"),
                      fill: Theme.receive, hover: Theme.receiveHover }
                ]
                delegate: Rectangle {
                    id: action
                    required property var modelData
                    readonly property bool hovered: HoverController.index === modelData.index

                    objectName: modelData.name
                    implicitWidth: Math.max(300, label.implicitWidth + 120)
                    implicitHeight: 68
                    radius: height / 2
                    color: hovered ? modelData.hover : modelData.fill
                    Behavior on color { ColorAnimation { duration: 120 } }

                    Row {
                        anchors.centerIn: parent
                        spacing: 12
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            source: AppUtil.img(action.modelData.icon)
                            sourceSize.width: 28
                            sourceSize.height: 28
                        }
                        Label {
                            id: label
                            anchors.verticalCenter: parent.verticalCenter
                            text: action.modelData.text
                            font.pixelSize: 20
                            font.bold: true
                            color: "#FFFFFF"
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onEntered: HoverController.onEnter(action.modelData.index)
                        onExited: HoverController.onExit()
                        onClicked: action.modelData.index === 1 ? body.actions.clickSendVideo()
                                                                : body.actions.clickReceivedVideo()
                    }
                }
            }
        }

        Item { Layout.fillHeight: true }
    }

    RunningTaskCard {
        actions: body.actions
        anchors.top: topBar.bottom
        anchors.right: parent.right
        anchors.topMargin: 8
        anchors.rightMargin: 28
    }
}
