import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// One row of a settings card: a text at the left, a value and an arrow or a picture
// at the right. Highlights while the pointer is over it.
InkWell {
    id: row

    required property string text
    property string value
    property url trailing: AppUtil.img("ic_next")
    property size trailingSize: Qt.size(24, 24)
    property bool divider: false

    width: parent ? parent.width : implicitWidth
    inset: 4
    radius: 8
    implicitHeight: Math.max(AppUtil.isDesktop ? 64 : 56, layout.implicitHeight + 24)

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 16
        spacing: 12

        Label {
            text: row.text
            font.pixelSize: AppUtil.isDesktop ? 17 : 16
            color: Theme.onSurface
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Label {
            visible: row.value.length > 0
            text: row.value
            font.pixelSize: AppUtil.isDesktop ? 16 : 15
            color: Theme.onSurfaceVariant
        }
        Image {
            source: row.trailing
            sourceSize.width: row.trailingSize.width
            sourceSize.height: row.trailingSize.height
            Layout.preferredWidth: row.trailingSize.width
            Layout.preferredHeight: row.trailingSize.height
        }
    }

    Rectangle {
        visible: row.divider
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.divider
    }
}
