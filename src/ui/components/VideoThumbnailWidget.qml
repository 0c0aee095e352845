import QtQuick
import QtQuick.Controls
import Orvanta

// The 50 × 50 picture of a list row: the audio icon, the generic video icon, or on
// phones the video's cached still with its duration along the bottom.
Item {
    id: thumb

    property bool isAudio: false
    property url thumbnail
    property int duration: 0
    // What lies around the picture, to round its corners with.
    property color surround: Theme.card
    readonly property bool still: !AppUtil.isDesktop && !isAudio && thumbnail.toString().length > 0

    implicitWidth: 50
    implicitHeight: 50

    Image {
        anchors.fill: parent
        visible: !thumb.still
        source: AppUtil.img(thumb.isAudio ? "ic_audio" : "ic_video")
        sourceSize.width: 50
        sourceSize.height: 50
    }

    Item {
        anchors.fill: parent
        visible: thumb.still

        Image {
            anchors.fill: parent
            source: thumb.still ? thumb.thumbnail : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        Rectangle {
            visible: thumb.duration > 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 16
            color: "#99000000"
            Label {
                anchors.centerIn: parent
                text: VideoThumbnail.durationText(thumb.duration)
                font.pixelSize: 10
                color: "#FFFFFF"
            }
        }
        // Rounds the corners (radius 10) by covering them with the colour around.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -6
            radius: 16
            color: "transparent"
            border.width: 6
            border.color: thumb.surround
        }
    }
}
