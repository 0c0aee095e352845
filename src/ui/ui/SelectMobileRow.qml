import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// One file of the batch on phones: picture, name, size and format, delete.
Item {
    id: row

    required property int index
    required property string fileName
    required property string fileFormat
    required property string filePath
    required property string sizeText
    required property bool isAudio
    required property url thumbnail
    required property int duration
    required property SelectVideoState actions

    objectName: "selectFileRow_" + index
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
            thumbnail: row.thumbnail
            duration: row.duration
        }
        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            Label {
                text: row.fileName
                font.pixelSize: 15
                color: Theme.onSurface
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Label {
                text: row.sizeText + "    " + row.fileFormat
                font.pixelSize: 13
                color: Theme.onSurfaceVariant
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        ImageButton {
            objectName: "selectDeleteButton_" + row.index
            icon: "ic_delete"
            iconSize: 32
            onTapped: row.actions.clickDeleteVideo(row.filePath)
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
