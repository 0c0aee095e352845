import QtQuick
import QtQuick.Controls
import Orvanta

// How to connect, in red on a tinted box; the desktop adds the wired-network note.
Rectangle {
    id: box

    property bool withNote: true

    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: Theme.dark ? "#2A2233" : "#F6F1FD"

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 8

        Repeater {
            model: [qsTrId("page.connect.tip1"), qsTrId("page.select.tip2"), qsTrId("page.select.tip3")]
            delegate: Label {
                required property string modelData
                width: column.width
                text: modelData
                font.pixelSize: AppUtil.isDesktop ? 15 : 14
                color: "#E5484D"
                wrapMode: Text.Wrap
            }
        }
        Label {
            visible: box.withNote
            width: column.width
            text: qsTrId("page.select.tip4")
            font.pixelSize: 13
            color: "#A0642A"
            wrapMode: Text.Wrap
        }
    }
}
