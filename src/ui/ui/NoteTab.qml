import QtQuick
import QtQuick.Controls
import Orvanta

// A history tab: filled with the accent when selected, pale otherwise; both lighten
// while the pointer is over them.
Rectangle {
    id: tab

    required property string text
    required property bool selected
    property int hoverIndex: -1
    readonly property bool lit: hoverIndex >= 0 && HoverController.index === hoverIndex

    signal tapped

    implicitWidth: Math.max(AppUtil.isDesktop ? 180 : 110, label.implicitWidth + (AppUtil.isDesktop ? 48 : 36))
    implicitHeight: AppUtil.isDesktop ? 48 : 38
    radius: height / 2
    color: selected ? (lit ? Theme.receiveHover : Theme.receive) : (lit ? Theme.hover : Theme.quiet)

    Label {
        id: label
        anchors.centerIn: parent
        text: tab.text
        font.pixelSize: AppUtil.isDesktop ? 17 : 15
        font.bold: true
        color: tab.selected ? "#FFFFFF" : Theme.onSurface
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: {
            if (tab.hoverIndex >= 0)
                HoverController.onEnter(tab.hoverIndex)
        }
        onExited: {
            if (tab.hoverIndex >= 0)
                HoverController.onExit()
        }
        onClicked: tab.tapped()
    }
}
