import QtQuick
import QtQuick.Controls
import Orvanta

// The numbered steps before connecting; phones show the first two.
Rectangle {
    id: tips

    property bool allSteps: true

    implicitHeight: column.implicitHeight
    radius: 12
    color: Theme.dark ? "#1C2640" : "#EAF1FE"

    Column {
        id: column
        width: parent.width
        padding: AppUtil.isDesktop ? 20 : 14
        spacing: 10

        Repeater {
            model: tips.allSteps ? ["page.connect.tip1", "page.connect.tip2", "page.connect.tip3"]
                                 : ["page.connect.tip1", "page.connect.tip2"]
            delegate: Label {
                required property string modelData
                width: column.width - 2 * column.padding
                text: qsTrId(modelData)
                font.pixelSize: AppUtil.isDesktop ? 16 : 14
                lineHeight: 1.2
                color: Theme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
        }
    }
}
