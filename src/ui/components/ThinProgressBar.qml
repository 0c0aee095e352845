import QtQuick
import Orvanta

// A rounded bar filled to `value` (0 to 1).
Rectangle {
    id: bar

    property real value: 0
    property color fill: Theme.primary

    implicitHeight: 6
    radius: height / 2
    color: Theme.divider

    Rectangle {
        height: parent.height
        width: parent.width * Math.max(0, Math.min(1, bar.value))
        radius: parent.radius
        color: bar.fill
    }
}
