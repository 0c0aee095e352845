import QtQuick
import QtQuick.Controls
import Orvanta

// A fully rounded button: filled, light, or outlined; lighter while hovered.
Button {
    id: button

    property color fill: Theme.primary
    property color hoverFill: Qt.lighter(fill, 1.12)
    property color textColor: Theme.onPrimary
    property bool outlined: false
    property int fontSize: 16

    hoverEnabled: true
    font.pixelSize: fontSize
    font.bold: true
    leftPadding: 24
    rightPadding: 24
    topPadding: 10
    bottomPadding: 10

    contentItem: Text {
        text: button.text
        font: button.font
        color: button.outlined ? button.fill : button.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // Long languages shrink a little before anything is cut off.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 96
        implicitHeight: 42
        radius: height / 2
        color: button.outlined ? (button.hovered ? Theme.hover : "transparent")
                               : (button.hovered ? button.hoverFill : button.fill)
        border.width: button.outlined ? 1.5 : 0
        border.color: button.fill
        opacity: button.down ? 0.85 : 1
    }
}
