pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The connect screen on phones: the steps, the code and, below, chips of the three
// devices connected most recently.
Flickable {
    id: body

    required property ConnectState actions
    // Whether the screen has dropped the keyboard once; it then stops taking it.
    required property bool focusDropped

    // The keyboard goes down: a chip, the button or a tap beside the field.
    signal dropFocus

    contentHeight: column.implicitHeight + 32
    onDropFocus: field.focus = false
    boundsBehavior: Flickable.StopAtBounds

    // A tap beside the field lowers the keyboard.
    MouseArea {
        width: body.width
        height: Math.max(body.height, body.contentHeight)
        onClicked: body.dropFocus()
    }

    ColumnLayout {
        id: column
        x: 16
        width: body.width - 32
        spacing: 14

        ConnectTips {
            allSteps: false
            Layout.fillWidth: true
            Layout.topMargin: 16
        }
        Label {
            text: qsTrId("page.connect.code")
            font.pixelSize: 17
            font.bold: true
            color: Theme.onSurface
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.topMargin: 8
        }
        CodeField {
            id: field
            objectName: "codeField"
            actions: body.actions
            phoneFilter: true
            Layout.fillWidth: true
            Component.onCompleted: {
                if (!body.focusDropped)
                    forceActiveFocus()
            }
        }
        PillButton {
            objectName: "connectButton"
            text: qsTrId("page.connect.connectCode")
            fill: Theme.receive
            hoverFill: Theme.receiveHover
            fontSize: 17
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            onClicked: {
                body.dropFocus()
                body.actions.clickConnect(field.text)
            }
        }

        Label {
            visible: chips.count > 0
            text: qsTrId("page.connect.connectNote")
            font.pixelSize: 17
            font.bold: true
            color: Theme.onSurface
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.topMargin: 14
        }
        Flow {
            objectName: "codeChips"
            visible: chips.count > 0
            spacing: 10
            Layout.fillWidth: true

            Repeater {
                model: CodesModel {
                    id: chips
                    firstThree: true
                }
                delegate: Rectangle {
                    id: chip
                    required property int index
                    required property string deviceName
                    required property string code

                    objectName: "codeChip" + index
                    width: chipRow.implicitWidth + 28
                    height: 40
                    radius: 20
                    color: Theme.card
                    border.width: 1
                    border.color: Theme.divider

                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 10
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, 180)
                            text: chip.deviceName
                            font.pixelSize: 15
                            color: Theme.onSurface
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("page.received.reConn")
                            font.pixelSize: 14
                            font.bold: true
                            color: Theme.receive
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            body.dropFocus()
                            body.actions.clickConnect(chip.code)
                        }
                    }
                }
            }
        }
    }
}
