pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The main screen on phones: a scrolling page with the history and settings icons,
// the illustration and two large tiles; the running-transfer card floats above.
Item {
    id: body

    required property MainState actions

    LocalizedAssets { id: art }

    RowLayout {
        id: topRow
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 28
        anchors.rightMargin: 12
        spacing: 4
        IconButton {
            objectName: "noteButton"
            source: AppUtil.img(Theme.dark ? "ic_history_dark" : "ic_history")
            iconSize: 28
            onTapped: body.actions.clickNote()
        }
        IconButton {
            objectName: "settingsButton"
            source: AppUtil.img(Theme.dark ? "ic_settings_dark" : "ic_settings")
            iconSize: 28
            onTapped: body.actions.clickSettings()
        }
    }

    // The pictures and the tiles, centred in the room below the icons when they fit,
    // scrolling when they do not.
    Flickable {
        id: page
        anchors.top: topRow.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        contentHeight: Math.max(height, column.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 16
            y: Math.max(16, (page.height - implicitHeight) / 2 - 24)
            width: body.width - 32
            spacing: 36

            Image {
                objectName: "mainIllustration"
                source: AppUtil.asset(art.mainLogoMobile)
                sourceSize.width: 720
                fillMode: Image.PreserveAspectFit
                Layout.fillWidth: true
                Layout.preferredHeight: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
            }

            RowLayout {
                spacing: 12
                Layout.fillWidth: true

                Repeater {
                    model: [
                        { name: "sendButton", icon: "ic_send", text: qsTrId("page.main.sendVideo"),
                          from: "#8B5CF0", to: "#5B33B0" },
                        { name: "receiveButton", icon: "ic_receive", text: qsTrId("page.main.receivedVideo"),
                          from: "#5C93FF", to: "#2A5FD6" }
                    ]
                    delegate: Rectangle {
                        id: tile
                        required property var modelData
                        required property int index

                        objectName: modelData.name
                        radius: 18
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: Math.max(170, tileColumn.implicitHeight + 40)
                        gradient: Gradient {
                            GradientStop { position: 0; color: tile.modelData.from }
                            GradientStop { position: 1; color: tile.modelData.to }
                        }
                        opacity: area.pressed ? 0.85 : 1

                        Column {
                            id: tileColumn
                            anchors.centerIn: parent
                            width: parent.width - 20
                            spacing: 14
                            Image {
                                anchors.horizontalCenter: parent.horizontalCenter
                                source: AppUtil.img(tile.modelData.icon)
                                sourceSize.width: 48
                                sourceSize.height: 48
                            }
                            Label {
                                width: parent.width
                                text: tile.modelData.text
                                font.pixelSize: 17
                                font.bold: true
                                color: "#FFFFFF"
                                wrapMode: Text.Wrap
                                horizontalAlignment: Text.AlignHCenter
                            }
                        }

                        MouseArea {
                            id: area
                            anchors.fill: parent
                            onClicked: tile.index === 0 ? body.actions.clickSendVideo() : body.actions.clickReceivedVideo()
                        }
                    }
                }
            }
        }
    }

    RunningTaskCard {
        actions: body.actions
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 88
        anchors.rightMargin: 16
    }
}
