import QtQuick
import QtQuick.Controls
import Orvanta

// The empty batch: a dashed purple box with a picture, what to do, and the add button.
Item {
    id: box

    property string hint
    property int hoverIndex: 1000
    signal add

    objectName: "selectEmptyBox"

    // A dashed rounded outline; Qt Quick has no dashed border of its own.
    Canvas {
        id: outline
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = "#9C7BD6"
            ctx.lineWidth = 2
            if (ctx.setLineDash)
                ctx.setLineDash([7, 5])
            const r = 14, w = width - 2, h = height - 2
            ctx.beginPath()
            ctx.roundedRect(1, 1, w, h, r, r)
            ctx.stroke()
        }
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 13
        color: Theme.dark ? "#1FFFFFFF" : "#FAF7FE"
        z: -1
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 18

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: AppUtil.img("ic_empty_files")
            sourceSize.width: 120
            sourceSize.height: 100
        }
        Label {
            width: parent.width
            visible: box.hint.length > 0
            text: box.hint
            font.pixelSize: 16
            color: Theme.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        IconPillButton {
            objectName: "selectAddLargeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            text: qsTrId("page.select.addVideo")
            fill: HoverController.index === box.hoverIndex ? Theme.sendHover : Theme.send
            hoverFill: Theme.sendHover
            iconSource: AppUtil.img("ic_add")
            onHoveredChanged: hovered ? HoverController.onEnter(box.hoverIndex) : HoverController.onExit()
            onClicked: box.add()
        }
    }
}
