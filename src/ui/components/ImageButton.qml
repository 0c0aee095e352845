import QtQuick
import Orvanta

// A picture that acts as a button and shows its highlighted picture while `lit`.
Item {
    id: button

    required property string icon
    property bool lit: area.containsMouse
    property int iconSize: 36

    signal tapped

    implicitWidth: iconSize
    implicitHeight: iconSize

    Image {
        anchors.centerIn: parent
        source: AppUtil.img(button.lit ? button.icon + "_on" : button.icon)
        sourceSize.width: button.iconSize
        sourceSize.height: button.iconSize
        opacity: area.pressed ? 0.8 : 1
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.tapped()
    }
}
