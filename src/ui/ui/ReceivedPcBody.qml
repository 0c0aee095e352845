pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The receive screen on desktops: overall progress, from whom, the figures, the rows
// and the closing buttons.
Item {
    id: body

    required property ReceivedVideoState actions

    BgBand {
        width: parent.width
        second: true
    }

    ThinProgressBar {
        objectName: "receivedProgressBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        implicitHeight: 4
        radius: 0
        fill: Theme.receive
        value: ReceivedProgressController.progress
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
                text: qsTrId("page.received.deviceNamePrefix")
                font.pixelSize: 22
                font.bold: true
                color: Theme.onSurface
            }
            Label {
                id: deviceName
                objectName: "receivedDeviceName"
                text: ReceivedProgressController.deviceName
                font.pixelSize: 22
                font.bold: true
                elide: Text.ElideRight
                color: Theme.receive
                visible: false
            }
            GradientText {
                text: deviceName.text
                font: deviceName.font
                startColor: "#2F6FEB"
                endColor: "#38B6FF"
                Layout.preferredWidth: Math.min(deviceName.implicitWidth + 4, body.width - 300)
                Layout.preferredHeight: 30
            }
            Item { Layout.fillWidth: true }
        }
        Label {
            objectName: "receivedSummary"
            text: body.actions.summary(ReceivedProgressController.fileCount, ReceivedProgressController.totalSize,
                                         ReceivedProgressController.remainingTime)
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
                objectName: "receivedFileList"
                anchors.fill: parent
                anchors.margins: 8
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: ReceivedProgressModel {}
                delegate: ReceivedPcRow { actions: body.actions }
            }
        }

        ReceivedClosingArea {
            actions: body.actions
            Layout.fillWidth: true
        }
    }
}
