pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// The history on phones: two small tabs, then the records with their menus.
Item {
    id: body

    required property NoteState actions
    readonly property bool receivedTab: NoteController.isReceivedTab

    Row {
        id: tabs
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 18
        spacing: 8
        NoteTab {
            objectName: "receivedTab"
            text: qsTrId("page.note.receivedNote2")
            selected: body.receivedTab
            onTapped: body.actions.clickReceivedTab()
        }
        NoteTab {
            objectName: "sendTab"
            text: qsTrId("page.note.sendNote2")
            selected: !body.receivedTab
            onTapped: body.actions.clickSendTab()
        }
    }

    ListView {
        objectName: "noteList"
        anchors.top: tabs.bottom
        anchors.topMargin: 27
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: NoteFilesModel { id: notes }
        delegate: NoteMobileRow { actions: body.actions }
    }
    NoteEmpty {
        visible: notes.count === 0
        pictureSize: 185
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: tabs.bottom
        anchors.topMargin: 27 + 65
    }
}
