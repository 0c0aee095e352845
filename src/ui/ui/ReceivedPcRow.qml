pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// One file on the desktop receive screen: picture, name, size and format, then its
// progress and what can be done with it, by its status.
Item {
    id: row

    required property int index
    required property string fileId
    required property string fileName
    required property string fileFormat
    required property string sizeText
    required property bool isAudio
    required property int duration
    required property string status
    required property real progress
    required property real writeProgress
    required property string speedText
    required property string progressText
    required property ReceivedVideoState actions
    readonly property bool lit: HoverController.index === index
    readonly property bool moving: status === "sending" || status === "pause"
    // Statuses that show only a text where the actions go.
    readonly property string note: status === "cancel" ? qsTrId("page.send.cancel")
                                  : status === "fail" ? qsTrId("page.received.fail") : ""

    objectName: "receivedRow_" + index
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
            duration: row.duration
        }
        ColumnLayout {
            spacing: 6
            Layout.fillWidth: true
            Label {
                text: row.fileName
                font.pixelSize: 16
                color: Theme.onSurface
                wrapMode: Text.WrapAnywhere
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

        // The progress column.
        Item {
            Layout.preferredWidth: 198
            Layout.fillHeight: true

            Label {
                objectName: "receivedColumnText_" + row.index
                visible: row.status === "idle" || row.status === "finish"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                width: parent.width
                text: row.status === "idle" ? qsTrId("page.received.idle") : qsTrId("page.received.finish")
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
                        objectName: "receivedSpeedText_" + row.index
                        text: row.speedText
                        font.pixelSize: 14
                        color: Theme.onSurfaceVariant
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "receivedProgressText_" + row.index
                        text: row.progressText
                        font.pixelSize: 14
                        font.bold: true
                        color: Theme.onSurface
                    }
                }
                ThinProgressBar {
                    value: row.progress
                    fill: row.status === "pause" ? Theme.outline : Theme.receive
                    Layout.fillWidth: true
                }
            }
        }

        // The action area.
        Item {
            Layout.preferredWidth: row.status === "writing" ? writing.implicitWidth : 84
            Layout.maximumWidth: 300
            Layout.fillHeight: true

            Label {
                objectName: "receivedStatusText_" + row.index
                visible: row.note.length > 0
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.note
                font.pixelSize: 15
                color: row.status === "fail" ? "#E5484D" : Theme.onSurfaceVariant
            }

            RowLayout {
                id: writing
                visible: row.status === "writing"
                anchors.fill: parent
                spacing: 10
                Label {
                    objectName: "receivedWritingText_" + row.index
                    text: qsTrId("page.received.writing")
                    font.pixelSize: 14
                    color: Theme.onSurfaceVariant
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignRight
                    Layout.maximumWidth: 245
                }
                WriteRing {
                    objectName: "receivedWriteRing_" + row.index
                    implicitWidth: 45
                    implicitHeight: 45
                    value: row.writeProgress
                    color: Theme.receive
                }
            }

            Row {
                visible: row.note.length === 0 && row.status !== "writing"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                Item {
                    visible: row.status === "idle"
                    width: 36
                    height: 36
                }
                ImageButton {
                    objectName: "receivedPauseButton_" + row.index
                    visible: row.status === "sending"
                    icon: "ic_pause"
                    lit: row.lit
                    onTapped: row.actions.clickPauseVideo(row.fileId)
                }
                ImageButton {
                    objectName: "receivedResumeButton_" + row.index
                    visible: row.status === "pause"
                    icon: "ic_play"
                    lit: row.lit
                    onTapped: row.actions.clickResumeVideo(row.fileId)
                }
                ImageButton {
                    objectName: "receivedCancelButton_" + row.index
                    visible: row.status === "idle" || row.moving
                    icon: "ic_cancel"
                    lit: row.lit
                    onTapped: row.actions.clickDeleteVideo(row.fileId)
                }
                ImageButton {
                    objectName: "receivedPlayButton_" + row.index
                    visible: row.status === "finish"
                    icon: "ic_play"
                    lit: row.lit
                    onTapped: row.actions.clickPlayVideo(row.fileId)
                }
                ImageButton {
                    objectName: "receivedOpenDirButton_" + row.index
                    visible: row.status === "finish"
                    icon: "ic_folder"
                    lit: row.lit
                    onTapped: row.actions.clickOpenDir(row.fileId)
                }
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
