import QtQuick
import QtQuick.Controls
import Orvanta

// The plain toast for the web service's own messages: dark, translucent, centred,
// fading in and out.
Popup {
    id: toast

    required property string text

    objectName: "plainToast"
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    z: 100
    width: parent ? Math.min(implicitWidth, parent.width - 80) : implicitWidth
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    padding: 14
    leftPadding: 20
    rightPadding: 20

    background: Rectangle {
        radius: 10
        color: "#CC000000"
    }
    contentItem: Text {
        text: toast.text
        font.pixelSize: 16
        color: "#FFFFFF"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 250 } }

    Component.onCompleted: open()
    onClosed: destroy()

    Timer {
        interval: 2300
        running: true
        onTriggered: toast.close()
    }
}
