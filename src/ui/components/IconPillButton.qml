import QtQuick
import QtQuick.Controls
import Orvanta

// A pill button with a small picture before its text.
PillButton {
    id: button

    property url iconSource

    contentItem: Item {
        // From the text's own width, not the row's: the row shrinks with the button.
        implicitWidth: 28 + label.implicitWidth
        implicitHeight: Math.max(label.implicitHeight, 20)

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: button.iconSource
                sourceSize.width: 20
                sourceSize.height: 20
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.availableWidth - 28)
                text: button.text
                font: button.font
                color: button.outlined ? button.fill : button.textColor
                elide: Text.ElideRight
            }
        }
    }
}
