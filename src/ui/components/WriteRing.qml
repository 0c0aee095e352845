import QtQuick
import QtQuick.Controls
import Orvanta

// A ring 40 across filled to `value` (0 to 1), with the whole percent in its centre.
Item {
    id: ring

    property real value: 0
    property color color: Theme.primary

    implicitWidth: 40
    implicitHeight: 40

    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const r = width / 2 - 3
            ctx.lineWidth = 4
            ctx.strokeStyle = Theme.divider
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
            ctx.stroke()
            ctx.strokeStyle = ring.color
            ctx.lineCap = "round"
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * Math.max(0, Math.min(1, ring.value)))
            ctx.stroke()
        }
    }
    onValueChanged: canvas.requestPaint()

    Label {
        anchors.centerIn: parent
        text: Math.round(ring.value * 100) + "%"
        font.pixelSize: 10
        font.bold: true
        color: Theme.onSurface
    }
}
