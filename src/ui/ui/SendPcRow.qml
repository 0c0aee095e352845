pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// One file on the desktop send screen: picture, name, size and format, then its
// progress and what can be done with it, by its status.
Item {
    id: row

    required property int index
    required property string fileId
    required property string fileName
    required property string fileFormat
    required property string filePath
    required property string sizeText
    required property bool isAudio
    required property url thumbnail
    required property int duration
    required property string status
    required property real progress
    required property string speedText
    required property string progressText
    required property SendVideoState actions
    readonly property bool lit: HoverController.index === index
    readonly property bool moving: status === "sending" || status === "pause"
    // Statuses that show only a text where the progress and the actions go.
    readonly property string note: status === "writing" ? qsTrId("page.received.writing")
                                  : status === "cancel" ? qsTrId("page.send.cancel")
                                  : status === "fail" ? qsTrId("page.received.fail") : ""

    objectName: "sendRow_" + index
    width: ListView.view ? ListView.view.width : implicitWidth
    height: 90

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onEntered: HoverController.onEnter(row.index)
        onExited: HoverController.onExit()
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 16

        VideoThumbnailWidget {
            isAudio: row.isAudio
            thumbnail: row.thumbnail
            duration: row.duration
        }
        ColumnLayout {
            spacing: 6
            Layout.fillWidth: true
            Label {
                text: row.fileName
                font.pixelSize: 16
                color: Theme.onSurface
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Label {
                text: qsTrId("page.select.fileInfo").arg(row.sizeText).arg(row.fileFormat)
                font.pixelSize: 14
                color: Theme.onSurfaceVariant
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }

        Label {
            objectName: "sendStatusText_" + row.index
            visible: row.note.length > 0
            text: row.note
            font.pixelSize: 15
            color: row.status === "fail" ? "#E5484D" : Theme.onSurfaceVariant
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignRight
            Layout.preferredWidth: 198 + 16 + 84
        }

        // The progress column.
        Item {
            visible: row.note.length === 0
            Layout.preferredWidth: 198
            Layout.fillHeight: true

            Label {
                objectName: "sendColumnText_" + row.index
                visible: row.status === "idle" || row.status === "finish"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                width: parent.width
                text: row.status === "idle" ? qsTrId("page.send.idle") : qsTrId("page.received.finish")
                font.pixelSize: 15
                color: row.status === "finish" ? "#00B42A" : Theme.onSurfaceVariant
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
            }
            ColumnLayout {
                visible: row.moving
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        objectName: "sendSpeedText_" + row.index
                        text: row.speedText
                        font.pixelSize: 14
                        color: Theme.onSurfaceVariant
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "sendProgressText_" + row.index
                        text: row.progressText
                        font.pixelSize: 14
                        font.bold: true
                        color: Theme.onSurface
                    }
                }
                ThinProgressBar {
                    value: row.progress
                    fill: row.status === "pause" ? Theme.outline : Theme.primary
                    Layout.fillWidth: true
                }
            }
        }

        // The action area: two places for buttons.
        Row {
            visible: row.note.length === 0
            spacing: 12
            Layout.preferredWidth: 84

            Item {
                visible: row.status === "idle"
                width: 36
                height: 36
            }
            ImageButton {
                objectName: "sendPauseButton_" + row.index
                visible: row.status === "sending"
                icon: "ic_pause"
                lit: row.lit
                onTapped: row.actions.clickPauseVideo(row.fileId)
            }
            ImageButton {
                objectName: "sendResumeButton_" + row.index
                visible: row.status === "pause"
                icon: "ic_play"
                lit: row.lit
                onTapped: row.actions.clickResumeVideo(row.fileId)
            }
            ImageButton {
                objectName: "sendCancelButton_" + row.index
                visible: row.status === "idle" || row.moving
                icon: "ic_cancel"
                lit: row.lit
                onTapped: row.actions.clickDeleteVideo(row.fileId)
            }
            ImageButton {
                objectName: "sendPlayButton_" + row.index
                visible: row.status === "finish"
                icon: "ic_play"
                lit: row.lit
                onTapped: row.actions.clickPlayVideo(row.filePath)
            }
            ImageButton {
                objectName: "sendOpenDirButton_" + row.index
                visible: row.status === "finish"
                icon: "ic_folder"
                lit: row.lit
                onTapped: row.actions.clickOpenDir(row.filePath)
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
