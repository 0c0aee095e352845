import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// One file of the batch on the desktop select screen: picture, name, size and format,
// play and delete. The row and its buttons light up together, by the shared hover.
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
    readonly property bool lit: HoverController.index === index

    objectName: "selectFileRow_" + index
    width: ListView.view ? ListView.view.width : implicitWidth
    height: 90

    Rectangle {
        anchors.fill: parent
        color: row.lit ? Theme.hover : "transparent"
    }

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
        spacing: 14

        VideoThumbnailWidget {
            isAudio: row.isAudio
            thumbnail: row.thumbnail
            duration: row.duration
            surround: row.lit ? Theme.hover : Theme.card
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
        ImageButton {
            objectName: "selectPlayButton_" + row.index
            icon: "ic_play"
            lit: row.lit
            onTapped: row.actions.clickPlayVideo(row.filePath)
        }
        ImageButton {
            objectName: "selectDeleteButton_" + row.index
            icon: "ic_delete"
            lit: row.lit
            onTapped: row.actions.clickDeleteVideo(row.filePath)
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
