import QtQuick
import QtQuick.Controls
import Orvanta

// The title bar of the secondary screens: a back button without a tooltip and the
// title. Flat, also when content scrolls beneath it.
Rectangle {
    id: bar

    required property string title
    // Called instead of closing the screen when set.
    property var backCallback: null
    readonly property bool desktop: AppUtil.isDesktop

    objectName: "appBar"
    implicitHeight: desktop ? 84 : 56
    color: Theme.card

    IconButton {
        id: back
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: bar.desktop ? 20 : 6
        anchors.verticalCenter: parent.verticalCenter
        source: AppUtil.img("ic_back")
        iconSize: bar.desktop ? 54 : 40
        implicitWidth: iconSize
        implicitHeight: iconSize
        onTapped: bar.backCallback ? bar.backCallback() : Navigator.pop()
    }

    Label {
        anchors.left: bar.desktop ? back.right : parent.left
        anchors.leftMargin: bar.desktop ? 16 : 56
        anchors.right: parent.right
        anchors.rightMargin: bar.desktop ? 24 : 56
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        font.pixelSize: bar.desktop ? 28 : 20
        font.bold: true
        color: Theme.onSurface
        elide: Text.ElideRight
        horizontalAlignment: bar.desktop ? Text.AlignLeft : Text.AlignHCenter
    }
}
