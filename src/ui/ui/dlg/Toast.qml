import QtQuick
import QtQuick.Controls
import Orvanta

// One toast: a pill 74 below the top of the window, green for a success (level 0),
// orange otherwise. It does not block taps beside it and removes itself after 3 s.
Popup {
    id: toast

    required property string text
    property int level: 1
    readonly property bool success: level === 0
    // The width a toast may take: 20 from both window edges.
    readonly property real room: parent ? parent.width - 40 : 0

    objectName: "toast"
    x: parent ? (parent.width - width) / 2 : 0
    y: 74
    z: 100
    width: Math.min(implicitWidth, room)
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    leftPadding: 20
    rightPadding: 24
    topPadding: 10
    bottomPadding: 10

    background: Rectangle {
        radius: Math.min(height / 2, 26)
        color: toast.success ? "#E8FFEA" : "#FFECE8"
        border.width: 1
        border.color: toast.success ? "#00B42A" : "#FF7D00"
    }

    contentItem: Row {
        spacing: 10
        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: AppUtil.img(toast.success ? "ic_tip6" : "ic_tip4")
            sourceSize.width: 26
            sourceSize.height: 26
        }
        Text {
            id: message
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, toast.room - toast.leftPadding - toast.rightPadding - 36))
            text: toast.text
            font.pixelSize: 19
            color: "#1D1B20"
            wrapMode: Text.Wrap
        }
    }

    Component.onCompleted: open()
    onClosed: destroy()

    Timer {
        interval: 3000
        running: true
        onTriggered: toast.close()
    }
}
