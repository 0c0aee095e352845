import QtQuick
import QtQuick.Controls
import Orvanta

// Stands in for a screen that has no page of its own yet, so navigation by route name
// never fails.
Page {
    id: page

    required property string route

    objectName: route
    background: Rectangle { color: Theme.surface }

    Label {
        anchors.centerIn: parent
        text: page.route
        color: Theme.onSurfaceVariant
        font.pixelSize: 24
    }

    Button {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 16
        text: "←"
        onClicked: Navigator.pop()
    }
}
