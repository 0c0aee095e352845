import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// Sending on phones, step 2: the pairing code, a new address on demand, and copying.
Page {
    id: page

    objectName: "/SelectVideoPage2"
    background: Rectangle { color: Theme.page }
    header: NoTooltipAppBar { title: qsTrId("page.main.sendVideo") }

    SelectVideoState {
        id: selectState
        objectName: "selectState"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        StepIndicator {
            current: 2
            Layout.fillWidth: true
        }
        Rectangle {
            color: Theme.page
            Layout.fillWidth: true
            Layout.preferredHeight: 10
        }

        Rectangle {
            color: Theme.card
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 16

                SelectTipsBox {
                    withNote: false
                    Layout.fillWidth: true
                }
                Label {
                    text: qsTrId("page.select.code")
                    font.pixelSize: 16
                    color: Theme.onSurfaceVariant
                    wrapMode: Text.Wrap
                    Layout.topMargin: 8
                    Layout.fillWidth: true
                }
                Rectangle {
                    radius: 12
                    color: "transparent"
                    border.width: 1.5
                    border.color: Theme.primary
                    Layout.fillWidth: true
                    Layout.preferredHeight: 72

                    Label {
                        objectName: "selectCodeText"
                        anchors.left: parent.left
                        anchors.right: refresh.left
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.leftMargin: 16
                        text: selectState.code
                        font.pixelSize: 36
                        font.bold: true
                        font.letterSpacing: 3
                        color: Theme.primary
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 20
                        horizontalAlignment: Text.AlignHCenter
                    }
                    IconButton {
                        id: refresh
                        objectName: "selectRefreshButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        source: AppUtil.img("ic_refresh")
                        iconSize: 28
                        onTapped: selectState.clickSwitchIp()
                    }
                }
                IconPillButton {
                    objectName: "selectCopyButton"
                    text: qsTrId("page.select.copyCode")
                    iconSource: AppUtil.img("ic_copy_white")
                    fill: Theme.send
                    Layout.fillWidth: true
                    Layout.preferredHeight: 52
                    Layout.topMargin: 8
                    onClicked: selectState.clickCopyCode()
                }
                Item { Layout.fillHeight: true }
            }
        }
    }
}
