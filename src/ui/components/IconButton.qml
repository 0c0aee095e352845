import QtQuick
import Orvanta

// A picture that acts as a button, with a round highlight while hovered.
InkWell {
    id: button

    property url source
    property int iconSize: 32

    implicitWidth: iconSize + 12
    implicitHeight: iconSize + 12
    radius: width / 2

    Image {
        anchors.centerIn: parent
        source: button.source
        sourceSize.width: button.iconSize
        sourceSize.height: button.iconSize
    }
}
