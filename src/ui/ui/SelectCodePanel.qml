pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// Step 2 on desktops: the tips, this device's pairing code with its copy button and
// the choice between the Wi-Fi and the wired address.
ColumnLayout {
    id: panel

    required property SelectVideoState actions

    spacing: 20

    Label {
        text: qsTrId("page.select.step2")
        font.pixelSize: 20
        font.bold: true
        color: Theme.onSurface
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    SelectTipsBox { Layout.fillWidth: true }

    Label {
        text: qsTrId("page.select.code")
        font.pixelSize: 17
        color: Theme.onSurfaceVariant
        wrapMode: Text.Wrap
        Layout.topMargin: 8
        Layout.fillWidth: true
    }

    RowLayout {
        spacing: 12
        Layout.fillWidth: true
        Label {
            objectName: "selectCodeText"
            text: panel.actions.code
            font.pixelSize: 56
            font.bold: true
            font.letterSpacing: 4
            color: Theme.primary
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 30
            Layout.maximumWidth: panel.width - 60
            Layout.minimumHeight: 68
        }
        IconButton {
            objectName: "selectCopyButton"
            source: AppUtil.img("ic_copy")
            iconSize: 32
            onTapped: panel.actions.clickCopyCode()
        }
        Item { Layout.fillWidth: true }
    }

    // Only while some address is known; each option only for a kind the device has.
    Rectangle {
        objectName: "selectNetworkChoice"
        visible: panel.actions.hasAddresses
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: Theme.divider
        implicitHeight: options.implicitHeight + 16
        Layout.fillWidth: true

        ColumnLayout {
            id: options
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 8
            spacing: 0

            component Option: InkWell {
                id: option
                required property string text
                required property bool selected
                radius: 8
                implicitHeight: 48
                Layout.fillWidth: true
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 12
                    Image {
                        source: AppUtil.img(option.selected ? "ic_radio_on" : "ic_radio_off")
                        sourceSize.width: 22
                        sourceSize.height: 22
                    }
                    Label {
                        text: option.text
                        font.pixelSize: 16
                        color: Theme.onSurface
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
            }

            Option {
                objectName: "selectWifiOption"
                visible: LocalIpController.isWifi
                text: qsTrId("page.select.wifiNet")
                selected: panel.actions.isWifi
                // Only the other option switches: the address behind this one is shown.
                onTapped: if (!selected) panel.actions.clickSwitchIp()
            }
            Option {
                objectName: "selectWiredOption"
                visible: LocalIpController.isNet
                text: qsTrId("page.select.onlineNet")
                selected: !panel.actions.isWifi
                onTapped: if (!selected) panel.actions.clickSwitchIp()
            }
        }
    }

    Item { Layout.fillHeight: true }
}
