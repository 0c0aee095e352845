pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// One record on desktops: picture, name and details, then play, delete, information
// and folder. A tap elsewhere on the row plays the file.
Item {
    id: row

    required property int index
    required property string fileName
    required property string filePath
    required property bool isAudio
    required property int duration
    required property string infoText
    required property NoteState actions
    readonly property bool lit: HoverController.index === index

    objectName: "noteRow_" + index
    width: ListView.view ? ListView.view.width : implicitWidth
    height: 90

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: HoverController.onEnter(row.index)
        onExited: HoverController.onExit()
        onClicked: row.actions.clickPlayVideo(row.filePath)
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
                objectName: "noteName_" + row.index
                text: row.fileName
                font.pixelSize: 16
                color: Theme.onSurface
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Label {
                objectName: "noteInfo_" + row.index
                text: row.infoText
                font.pixelSize: 14
                color: Theme.onSurfaceVariant
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        Row {
            spacing: 12
            ImageButton {
                objectName: "notePlayButton_" + row.index
                icon: "ic_play"
                lit: row.lit
                onTapped: row.actions.clickPlayVideo(row.filePath)
            }
            ImageButton {
                objectName: "noteDeleteButton_" + row.index
                icon: "ic_delete"
                lit: row.lit
                onTapped: row.actions.clickDeleteVideo(row.filePath)
            }
            ImageButton {
                objectName: "noteInfoButton_" + row.index
                icon: "ic_details"
                lit: row.lit
                onTapped: row.actions.clickFileInfo(row.filePath)
            }
            ImageButton {
                objectName: "noteFolderButton_" + row.index
                icon: "ic_folder"
                lit: row.lit
                onTapped: row.actions.clickOpenFolder(row.filePath)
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
