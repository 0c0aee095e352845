import QtQuick
import Orvanta

// The picture band laid behind the top of desktop screens; it fades into the page.
Item {
    id: band

    property bool second: false

    height: 120

    Image {
        anchors.fill: parent
        visible: !Theme.dark
        source: AppUtil.img(band.second ? "ic_bg2" : "ic_bg")
        sourceSize.width: 1200
        sourceSize.height: 120
        fillMode: Image.PreserveAspectCrop
    }
    // Dark mode: a faint tint of the accent instead of the light picture.
    Rectangle {
        anchors.fill: parent
        visible: Theme.dark
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#261F36" }
            GradientStop { position: 1; color: "#1C2233" }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 48
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Theme.page }
        }
    }
}
