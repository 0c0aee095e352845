import QtQuick
import QtQuick.Controls

// Replaces the whole interface when start-up failed.
ApplicationWindow {
    id: root

    required property string error
    required property string stackTrace
    required property string version
    property bool firstFrameShown: false

    title: "Error"
    width: 1200
    height: 800
    visible: true

    onFrameSwapped: firstFrameShown = true

    TextArea {
        objectName: "errorText"
        anchors.fill: parent
        readOnly: true
        wrapMode: TextEdit.Wrap
        text: (root.firstFrameShown ? root.version + "\n\n" : "") + "Error: " + root.error + "\n\n" + root.stackTrace
    }
}
