pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The history on desktops: the two tabs with "Open Directory", then the records.
Item {
    id: body

    required property NoteState actions
    readonly property bool receivedTab: NoteController.isReceivedTab

    BgBand {
        width: parent.width
    }

    Row {
        id: tabs
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 40
        spacing: 16
        NoteTab {
            objectName: "receivedTab"
            text: qsTrId("page.note.receivedNote")
            selected: body.receivedTab
            hoverIndex: 1002
            onTapped: body.actions.clickReceivedTab()
        }
        NoteTab {
            objectName: "sendTab"
            text: qsTrId("page.note.sendNote")
            selected: !body.receivedTab
            hoverIndex: 1003
            onTapped: body.actions.clickSendTab()
        }
    }

    InkWell {
        objectName: "openDirButton"
        visible: body.receivedTab
        anchors.right: parent.right
        anchors.rightMargin: 40
        anchors.verticalCenter: tabs.verticalCenter
        width: openDirRow.implicitWidth + 24
        height: 40
        radius: 8
        onTapped: body.actions.clickOpenDir()
        Row {
            id: openDirRow
            anchors.centerIn: parent
            spacing: 8
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: AppUtil.img("ic_open_dir")
                sourceSize.width: 24
                sourceSize.height: 24
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("page.note.openDir")
                font.pixelSize: 16
                color: Theme.receive
            }
        }
    }

    Rectangle {
        anchors.top: tabs.bottom
        anchors.topMargin: 27
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 28
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(600, parent.width - 400)
        radius: 16
        color: Theme.card

        ListView {
            objectName: "noteList"
            anchors.fill: parent
            anchors.margins: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: NoteFilesModel { id: notes }
            delegate: NotePcRow { actions: body.actions }
        }
        NoteEmpty {
            visible: notes.count === 0
            anchors.centerIn: parent
        }
    }
}
