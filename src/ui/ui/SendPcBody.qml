pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The send screen on desktops: overall progress, to whom, the figures, the rows and
// the closing buttons.
Item {
    id: body

    required property SendVideoState actions

    BgBand {
        width: parent.width
    }

    ThinProgressBar {
        objectName: "sendProgressBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        implicitHeight: 6
        radius: 0
        value: SendProgressController.progress
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        anchors.topMargin: 26
        anchors.bottomMargin: 28
        spacing: 14

        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Label {
                text: qsTrId("page.send.deviceNamePrefix")
                font.pixelSize: 22
                font.bold: true
                color: Theme.onSurface
            }
            GradientText {
                objectName: "sendDeviceName"
                text: SendProgressController.deviceName
                font.pixelSize: 22
                font.bold: true
                startColor: "#2F6FEB"
                endColor: "#38B6FF"
                // The painted text centres itself in its width: give it just its own.
                Layout.preferredWidth: Math.min(implicitWidth, body.width - 260)
                Layout.preferredHeight: 30
            }
            Item { Layout.fillWidth: true }
        }
        Label {
            objectName: "sendSummary"
            text: body.actions.summary(SendProgressController.fileCount, SendProgressController.totalSize,
                                         SendProgressController.remainingTime)
            font.pixelSize: 16
            font.bold: true
            color: Theme.onSurfaceVariant
            elide: Text.ElideRight
            Layout.fillWidth: true
        }

        Rectangle {
            radius: 16
            color: Theme.card
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                objectName: "sendFileList"
                anchors.fill: parent
                anchors.margins: 8
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: SendProgressModel {}
                delegate: SendPcRow { actions: body.actions }
            }
        }

        SendClosingArea {
            actions: body.actions
            Layout.fillWidth: true
        }
    }
}
