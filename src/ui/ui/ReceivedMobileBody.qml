pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The receive screen on phones: the progress bar, a reminder not to leave, from whom, the
// figures, the rows and the way home.
ColumnLayout {
    id: body

    required property ReceivedVideoState actions

    spacing: 0

    ThinProgressBar {
        objectName: "receivedProgressBar"
        implicitHeight: 8
        radius: 0
        fill: Theme.receive
        value: ReceivedProgressController.progress
        Layout.fillWidth: true
    }
    Rectangle {
        objectName: "receivedExitTip"
        color: "#FFF3E8"
        implicitHeight: tipRow.implicitHeight + 16
        Layout.fillWidth: true
        RowLayout {
            id: tipRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 8
            Image {
                source: AppUtil.img("ic_warning")
                sourceSize.width: 18
                sourceSize.height: 18
            }
            Label {
                text: qsTrId("page.main.exitTip")
                font.pixelSize: 14
                color: "#D25F00"
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }

    ColumnLayout {
        spacing: 6
        Layout.fillWidth: true
        Layout.margins: 16
        Layout.bottomMargin: 10
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Label {
                text: qsTrId("page.received.deviceNamePrefix")
                font.pixelSize: 17
                font.bold: true
                color: Theme.onSurface
            }
            Label {
                objectName: "receivedDeviceName"
                text: ReceivedProgressController.deviceName
                font.pixelSize: 17
                font.bold: true
                color: Theme.receive
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        Label {
            objectName: "receivedSummary"
            text: body.actions.summary(ReceivedProgressController.fileCount, ReceivedProgressController.totalSize,
                                         ReceivedProgressController.remainingTime)
            font.pixelSize: 13
            font.bold: true
            color: Theme.onSurfaceVariant
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }

    Rectangle {
        color: Theme.card
        Layout.fillWidth: true
        Layout.fillHeight: true
        ListView {
            objectName: "receivedFileList"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: ReceivedProgressModel {}
            delegate: ReceivedMobileRow { actions: body.actions }
        }
    }

    ReceivedClosingArea {
        actions: body.actions
        Layout.fillWidth: true
        Layout.margins: 16
        Layout.bottomMargin: 24
    }
}
