import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The two steps of sending on phones: select files, then connect devices.
Rectangle {
    id: steps

    // 1 or 2: the step the user is on.
    property int current: 1

    implicitHeight: column.implicitHeight + 28
    color: Theme.card

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        RowLayout {
            spacing: 10
            Layout.alignment: Qt.AlignHCenter
            Image {
                source: AppUtil.img(steps.current === 1 ? "ic_step1" : "ic_step_done")
                sourceSize.width: 32
                sourceSize.height: 32
            }
            Rectangle {
                implicitWidth: 120
                implicitHeight: 3
                radius: 1.5
                color: steps.current === 2 ? Theme.primary : "#D9D5E0"
            }
            Image {
                source: AppUtil.img(steps.current === 2 ? "ic_step2" : "ic_step2_off")
                sourceSize.width: 32
                sourceSize.height: 32
            }
        }
        // Each label centred under its step's icon.
        Item {
            implicitWidth: 32 + 10 + 120 + 10 + 32
            implicitHeight: first.implicitHeight
            Layout.alignment: Qt.AlignHCenter
            component StepLabel: Label {
                required property bool on
                width: 150
                font.pixelSize: 14
                font.bold: on
                color: on ? Theme.primary : Theme.outline
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
            StepLabel {
                id: first
                x: 16 - width / 2
                text: qsTrId("page.select.step11")
                on: steps.current === 1
            }
            StepLabel {
                x: parent.width - 16 - width / 2
                text: qsTrId("page.select.step21")
                on: steps.current === 2
            }
        }
    }
}
