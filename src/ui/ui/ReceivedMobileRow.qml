pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// One file on the phone's receive screen: picture, name with its progress, and what
// can be done with it, by its status. Phones offer no play or folder action.
Item {
    id: row

    required property int index
    required property string fileId
    required property string fileName
    required property string sizeText
    required property bool isAudio
    required property int duration
    required property string status
    required property real progress
    required property real writeProgress
    required property string speedText
    required property ReceivedVideoState actions
    readonly property bool moving: status === "sending" || status === "pause"
    readonly property string note: status === "cancel" ? qsTrId("page.send.cancel")
                                  : status === "finish" ? qsTrId("page.received.finish")
                                  : status === "fail" ? qsTrId("page.received.fail") : ""

    objectName: "receivedRow_" + index
    width: ListView.view ? ListView.view.width : implicitWidth
    height: 90

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 12

        VideoThumbnailWidget {
            isAudio: row.isAudio
            duration: row.duration
        }

        Label {
            objectName: "receivedWritingText_" + row.index
            visible: row.status === "writing"
            text: qsTrId("page.received.writing")
            font.pixelSize: 14
            color: Theme.onSurfaceVariant
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            Layout.fillWidth: true
        }

        ColumnLayout {
            visible: row.status !== "writing"
            spacing: 5
            Layout.fillWidth: true
            Label {
                text: row.fileName
                font.pixelSize: 15
                color: Theme.onSurface
                elide: Text.ElideRight
                maximumLineCount: row.moving ? 1 : 2
                wrapMode: Text.WrapAnywhere
                Layout.fillWidth: true
            }
            ThinProgressBar {
                visible: row.moving
                implicitHeight: 4
                value: row.progress
                fill: row.status === "pause" ? Theme.outline : Theme.receive
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                Label {
                    objectName: "receivedColumnText_" + row.index
                    text: row.status === "idle" ? row.sizeText + "  " + qsTrId("page.received.idle") : row.sizeText
                    font.pixelSize: 13
                    color: Theme.onSurfaceVariant
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "receivedSpeedText_" + row.index
                    visible: row.moving
                    text: row.speedText
                    font.pixelSize: 13
                    color: Theme.onSurfaceVariant
                }
            }
        }

        Label {
            objectName: "receivedStatusText_" + row.index
            visible: row.note.length > 0
            text: row.note
            font.pixelSize: 14
            color: row.status === "fail" ? "#E5484D" : row.status === "finish" ? "#00B42A" : Theme.onSurfaceVariant
            Layout.maximumWidth: 110
            elide: Text.ElideRight
        }
        WriteRing {
            objectName: "receivedWriteRing_" + row.index
            visible: row.status === "writing"
            value: row.writeProgress
            color: Theme.receive
        }
        Row {
            visible: row.status === "idle" || row.moving
            spacing: 8
            ImageButton {
                objectName: "receivedPauseButton_" + row.index
                visible: row.status === "sending"
                icon: "ic_pause"
                iconSize: 32
                onTapped: row.actions.clickPauseVideo(row.fileId)
            }
            ImageButton {
                objectName: "receivedResumeButton_" + row.index
                visible: row.status === "pause"
                icon: "ic_play"
                iconSize: 32
                onTapped: row.actions.clickResumeVideo(row.fileId)
            }
            ImageButton {
                objectName: "receivedCancelButton_" + row.index
                icon: "ic_cancel"
                iconSize: 32
                onTapped: row.actions.clickDeleteVideo(row.fileId)
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        height: 1
        color: Theme.divider
    }
}
