pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// Sending on phones, step 1: the batch. Files come from the system's file picker; this
// build has no media library to pick from.
Page {
    id: page

    objectName: "/SelectVideoPage1"
    background: Rectangle { color: Theme.page }
    header: NoTooltipAppBar { title: qsTrId("page.main.sendVideo") }

    SelectVideoState {
        id: selectState
        objectName: "selectState"
    }
    SelectFilesModel { id: files }
    SelectFilePicker {
        id: picker
        actions: selectState
        phone: true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        StepIndicator {
            current: 1
            Layout.fillWidth: true
        }
        Rectangle {
            color: Theme.page
            Layout.fillWidth: true
            Layout.preferredHeight: 10
        }

        Rectangle {
            color: Theme.card
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                RowLayout {
                    visible: files.count > 0
                    spacing: 8
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.topMargin: 12
                    Layout.bottomMargin: 4
                    Label {
                        objectName: "selectCountText"
                        text: qsTrId("page.select.selectedFile").arg(files.count)
                        font.pixelSize: 16
                        font.bold: true
                        color: Theme.onSurface
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    IconPillButton {
                        objectName: "selectAddButton"
                        text: qsTrId("page.select.add")
                        iconSource: AppUtil.img("ic_add")
                        fill: Theme.send
                        fontSize: 14
                        topPadding: 5
                        bottomPadding: 5
                        leftPadding: 14
                        rightPadding: 16
                        onClicked: picker.open()
                    }
                }

                EmptyFilesBox {
                    visible: files.count === 0
                    Layout.fillWidth: true
                    Layout.preferredHeight: 300
                    Layout.margins: 16
                    onAdd: picker.open()
                }
                Item {
                    visible: files.count === 0
                    Layout.fillHeight: true
                }

                ListView {
                    objectName: "selectFileList"
                    visible: files.count > 0
                    clip: true
                    model: files
                    boundsBehavior: Flickable.StopAtBounds
                    // Room under the last row for the floating button.
                    footer: Item { height: 96 }
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    delegate: SelectMobileRow { actions: selectState }
                }
            }

            PillButton {
                objectName: "selectConnectButton"
                visible: files.count > 0
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
                anchors.bottomMargin: 24
                height: 52
                text: qsTrId("page.select.step21")
                fill: Theme.send
                onClicked: selectState.clickConnectDevice()
            }
        }
    }
}
