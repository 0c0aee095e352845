pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The connect screen on desktops: the devices connected before at the left, the steps
// and the code field at the right.
Item {
    id: body

    required property ConnectState actions

    BgBand {
        width: parent.width
        second: true
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 40
        anchors.topMargin: 32
        spacing: 40

        // Devices connected before, most recent first.
        Rectangle {
            objectName: "codeHistory"
            color: Theme.card
            radius: 14
            border.width: 1
            border.color: Theme.divider
            Layout.preferredWidth: 380
            Layout.fillHeight: true

            Label {
                id: historyTitle
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 20
                text: qsTrId("page.connect.connectNote")
                font.pixelSize: 20
                font.bold: true
                color: Theme.onSurface
                wrapMode: Text.Wrap
            }

            ListView {
                id: history
                objectName: "codeList"
                anchors.top: historyTitle.bottom
                anchors.topMargin: 10
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: CodesModel { id: codes }
                visible: codes.count > 0

                delegate: InkWell {
                    id: row
                    required property int index
                    required property string deviceName
                    required property string deviceBrand
                    required property string code
                    required property string icon

                    objectName: "codeRow" + index
                    width: ListView.view.width
                    height: 72
                    onTapped: body.actions.clickConnect(row.code)

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 20
                        anchors.rightMargin: 20
                        spacing: 14
                        DeviceIcon {
                            icon: row.icon
                            brand: row.deviceBrand
                        }
                        Label {
                            objectName: "codeRowName"
                            text: row.deviceName
                            font.pixelSize: 17
                            color: Theme.onSurface
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            Layout.fillWidth: true
                        }
                        Label {
                            text: qsTrId("page.received.reConn")
                            font.pixelSize: 15
                            font.bold: true
                            color: Theme.receive
                        }
                    }
                    Rectangle {
                        visible: row.index < history.count - 1
                        anchors.bottom: parent.bottom
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 20
                        anchors.rightMargin: 20
                        height: 1
                        color: Theme.divider
                    }
                }
            }

            Column {
                objectName: "codeHistoryEmpty"
                visible: codes.count === 0
                anchors.centerIn: parent
                width: parent.width - 40
                spacing: 14
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: AppUtil.img("ic_empty_devices")
                    sourceSize.width: 160
                    sourceSize.height: 130
                }
                Label {
                    width: parent.width
                    text: qsTrId("page.connect.noteEmpty")
                    font.pixelSize: 16
                    color: Theme.onSurfaceVariant
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
        }

        Rectangle {
            color: Theme.divider
            Layout.preferredWidth: 1
            Layout.fillHeight: true
        }

        ColumnLayout {
            spacing: 22
            Layout.fillWidth: true
            Layout.fillHeight: true

            ConnectTips {
                Layout.fillWidth: true
            }
            Label {
                text: qsTrId("page.connect.code")
                font.pixelSize: 20
                font.bold: true
                color: Theme.onSurface
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Layout.topMargin: 12
            }
            RowLayout {
                spacing: 16
                Layout.fillWidth: true
                CodeField {
                    id: field
                    objectName: "codeField"
                    actions: body.actions
                    placeholderText: qsTrId("page.connect.hintEdit")
                    Layout.fillWidth: true
                    Component.onCompleted: forceActiveFocus()
                    onAccepted: body.actions.clickConnect(text)
                }
                PillButton {
                    objectName: "connectButton"
                    text: qsTrId("page.connect.connectCode")
                    fill: Theme.receive
                    hoverFill: Theme.receiveHover
                    fontSize: 18
                    Layout.preferredHeight: 60
                    Layout.maximumWidth: 300
                    onClicked: body.actions.clickConnect(field.text)
                }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
