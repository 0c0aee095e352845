import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// Tells that a transfer still runs and leads back to it; hidden when none does.
Rectangle {
    id: card

    required property MainState actions
    readonly property int taskCount: TransferResultController.taskCount

    objectName: "taskCard"
    visible: taskCount > 0
    width: Math.min(AppUtil.isDesktop ? 360 : 300, parent.width - 32)
    height: column.implicitHeight + 32
    radius: 14
    color: Theme.card
    border.width: 1
    border.color: Theme.divider

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Image {
                source: AppUtil.img("ic_info")
                sourceSize.width: 24
                sourceSize.height: 24
                Layout.alignment: Qt.AlignTop
            }
            Label {
                objectName: "taskCardText"
                text: qsTrId("page.main.cardContent").arg(card.taskCount)
                font.pixelSize: AppUtil.isDesktop ? 16 : 15
                color: Theme.onSurface
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
        PillButton {
            objectName: "checkOut"
            text: qsTrId("page.main.checkOut")
            outlined: true
            fill: Theme.primary
            fontSize: 15
            topPadding: 6
            bottomPadding: 6
            Layout.alignment: Qt.AlignRight
            onClicked: card.actions.clickCheckout(TransferResultController.isReceiving)
        }
    }
}
