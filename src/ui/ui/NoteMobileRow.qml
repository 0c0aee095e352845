pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// One record on phones: picture, name and details, and a menu. A tap on the row plays
// the file.
Item {
    id: row

    required property int index
    required property string fileName
    required property string filePath
    required property bool isAudio
    required property bool isVideo
    required property int duration
    required property string shortInfo
    required property NoteState actions

    objectName: "noteRow_" + index
    width: ListView.view ? ListView.view.width : implicitWidth
    height: 90

    MouseArea {
        anchors.fill: parent
        onClicked: row.actions.clickPlayVideo(row.filePath)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 12

        VideoThumbnailWidget {
            isAudio: row.isAudio
            duration: row.duration
        }
        ColumnLayout {
            spacing: 5
            Layout.fillWidth: true
            Label {
                objectName: "noteName_" + row.index
                text: row.fileName
                font.pixelSize: 15
                color: Theme.onSurface
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Label {
                objectName: "noteInfo_" + row.index
                text: row.shortInfo
                font.pixelSize: 13
                color: Theme.onSurfaceVariant
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        IconButton {
            id: more
            objectName: "noteMoreButton_" + row.index
            source: AppUtil.img("ic_more")
            iconSize: 28
            onTapped: menu.popup(more, more.width - menu.width, more.height)
        }
    }

    Menu {
        id: menu
        objectName: "noteMenu_" + row.index

        component MenuLine: MenuItem {
            id: line
            property string picture
            property color tint: Theme.onSurface
            implicitHeight: 44
            contentItem: Row {
                spacing: 12
                leftPadding: 4
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: AppUtil.img(line.picture)
                    sourceSize.width: 22
                    sourceSize.height: 22
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: line.text
                    font.pixelSize: 15
                    color: line.tint
                }
            }
        }

        MenuLine {
            objectName: "notePlayItem_" + row.index
            text: qsTrId("page.note.play")
            picture: "ic_play"
            onTriggered: row.actions.clickPlayVideo(row.filePath)
        }
        MenuLine {
            objectName: "noteInfoItem_" + row.index
            text: qsTrId("page.note.info")
            picture: "ic_details"
            onTriggered: row.actions.clickFileInfo(row.filePath)
        }
        MenuLine {
            objectName: "noteSaveItem_" + row.index
            // Only videos, and only where the system has a photo library.
            enabled: row.isVideo && row.actions.hasPhotoLibrary
            visible: enabled
            height: visible ? implicitHeight : 0
            text: qsTrId("page.note.save")
            picture: "ic_save_album"
            onTriggered: row.actions.clickSaveVideo(row.filePath)
        }
        MenuLine {
            objectName: "noteDeleteItem_" + row.index
            text: qsTrId("dlg.delNoteTitle")
            picture: "ic_delete"
            tint: "#E5484D"
            onTriggered: row.actions.clickDeleteVideo(row.filePath)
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
