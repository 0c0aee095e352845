pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// One file on the phone's send screen: picture, name with its progress, and what can
// be done with it, by its status. Phones offer no play or folder action.
Item {
    id: row

    required property int index
    required property string fileId
    required property string fileName
    required property string sizeText
    required property bool isAudio
    required property url thumbnail
    required property int duration
    required property string status
    required property real progress
    required property real writeProgress
    required property string speedText
    required property SendVideoState actions
    readonly property bool moving: status === "sending" || status === "pause"
    readonly property string note: status === "writing" ? qsTrId("page.received.writing")
                                  : status === "cancel" ? qsTrId("page.send.cancel")
                                  : status === "finish" ? qsTrId("page.received.finish")
                                  : status === "fail" ? qsTrId("page.received.fail") : ""

    objectName: "sendRow_" + index
    width: ListView.view ? ListView.view.width : implicitWidth
    height: 90

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 12

        VideoThumbnailWidget {
            isAudio: row.isAudio
            thumbnail: row.thumbnail
            duration: row.duration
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
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            ThinProgressBar {
                visible: row.moving
                implicitHeight: 4
                value: row.progress
                fill: row.status === "pause" ? Theme.outline : Theme.primary
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                Label {
                    objectName: "sendColumnText_" + row.index
                    text: row.status === "idle" ? row.sizeText + "  " + qsTrId("page.send.idle") : row.sizeText
                    font.pixelSize: 13
                    color: Theme.onSurfaceVariant
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "sendSpeedText_" + row.index
                    visible: row.moving
                    text: row.speedText
                    font.pixelSize: 13
                    color: Theme.onSurfaceVariant
                }
            }
        }
        Item {
            visible: row.status === "writing"
            Layout.fillWidth: true
        }

        Label {
            objectName: "sendStatusText_" + row.index
            visible: row.note.length > 0
            text: row.note
            font.pixelSize: 14
            color: row.status === "fail" ? "#E5484D" : row.status === "finish" ? "#00B42A" : Theme.onSurfaceVariant
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignRight
            Layout.maximumWidth: row.status === "writing" ? row.width - 150 : 110
        }
        WriteRing {
            objectName: "sendWriteRing_" + row.index
            visible: row.status === "writing"
            value: row.writeProgress
        }

        Row {
            visible: row.status === "idle" || row.moving
            spacing: 8
            ImageButton {
                objectName: "sendPauseButton_" + row.index
                visible: row.status === "sending"
                icon: "ic_pause"
                iconSize: 32
                onTapped: row.actions.clickPauseVideo(row.fileId)
            }
            ImageButton {
                objectName: "sendResumeButton_" + row.index
                visible: row.status === "pause"
                icon: "ic_play"
                iconSize: 32
                onTapped: row.actions.clickResumeVideo(row.fileId)
            }
            ImageButton {
                objectName: "sendCancelButton_" + row.index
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
        height: 1
        color: Theme.divider
    }
}
