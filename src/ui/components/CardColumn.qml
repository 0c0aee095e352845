import QtQuick
import Orvanta

// A white card holding rows one under the other, separated by thin lines.
Rectangle {
    default property alias content: column.data

    radius: 12
    color: Theme.card
    implicitHeight: column.implicitHeight
    clip: true

    Column {
        id: column
        width: parent.width
    }
}
