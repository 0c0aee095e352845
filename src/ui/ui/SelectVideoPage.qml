pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The desktop's select screen: the batch on the left, this device's pairing code on
// the right. Files dropped anywhere on the window join the batch.
Page {
    id: page

    objectName: "/SelectVideoPage"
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
    }

    BgBand {
        width: parent.width
    }

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        anchors.topMargin: 16
        anchors.bottomMargin: 28
        radius: 16
        color: Theme.card

        RowLayout {
            anchors.fill: parent
            spacing: 0

            // Step 1: the batch.
            ColumnLayout {
                spacing: 12
                Layout.fillHeight: true
                Layout.preferredWidth: card.width / 2
                Layout.topMargin: 24
                Layout.bottomMargin: 24

                RowLayout {
                    spacing: 12
                    Layout.leftMargin: 28
                    Layout.rightMargin: 28
                    Layout.preferredHeight: 40
                    Label {
                        text: qsTrId("page.select.step1")
                        font.pixelSize: 20
                        font.bold: true
                        color: Theme.onSurface
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    IconPillButton {
                        objectName: "selectAddButton"
                        visible: files.count > 0
                        text: qsTrId("page.select.add")
                        iconSource: AppUtil.img("ic_add")
                        fontSize: 15
                        topPadding: 6
                        bottomPadding: 6
                        leftPadding: 16
                        rightPadding: 18
                        fill: HoverController.index === 1001 ? Theme.sendHover : Theme.send
                        onHoveredChanged: hovered ? HoverController.onEnter(1001) : HoverController.onExit()
                        onClicked: picker.open()
                    }
                }

                EmptyFilesBox {
                    visible: files.count === 0
                    hint: qsTrId("page.select.emptyDsp")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.leftMargin: 28
                    Layout.rightMargin: 28
                    onAdd: picker.open()
                }

                ListView {
                    objectName: "selectFileList"
                    visible: files.count > 0
                    clip: true
                    model: files
                    boundsBehavior: Flickable.StopAtBounds
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    delegate: SelectFileRow { actions: selectState }
                }
            }

            Rectangle {
                color: Theme.divider
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                Layout.topMargin: 24
                Layout.bottomMargin: 24
            }

            // Step 2: the code.
            SelectCodePanel {
                actions: selectState
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: card.width / 2
                Layout.margins: 28
                Layout.topMargin: 28
            }
        }
    }

    // Covers the whole window, title bar included, and takes files at any time.
    DropArea {
        objectName: "selectDropArea"
        x: 0
        y: -page.header.height
        width: page.width
        height: page.height + page.header.height
        onDropped: drop => {
            if (!drop.hasUrls)
                return
            drop.acceptProposedAction()
            selectState.dropVideo(drop.urls)
        }
    }
}
