import QtQuick
import Orvanta

// A tappable area with hover and press feedback on a transparent surface.
Item {
    id: well

    property alias hovered: area.containsMouse
    property alias pressed: area.pressed
    property real radius: 0
    property real inset: 0
    property color highlight: Theme.hover

    signal tapped

    Rectangle {
        anchors.fill: parent
        anchors.margins: well.inset
        radius: well.radius
        color: well.highlight
        opacity: area.pressed ? 1 : area.containsMouse ? 0.8 : 0
        Behavior on opacity { NumberAnimation { duration: 120 } }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: well.tapped()
    }
}
