import QtQuick
import QtQuick.Controls
import Orvanta

// The history: received and sent records in two tabs.
Page {
    objectName: "/NotePage"

    background: Rectangle { color: Theme.page }
    header: NoTooltipAppBar { title: qsTrId("page.note.title") }

    NoteState {
        id: noteState
        objectName: "noteState"
    }

    Loader {
        anchors.fill: parent
        sourceComponent: AppUtil.isDesktop ? pcBody : mobileBody
    }

    Component {
        id: pcBody
        NotePcBody { actions: noteState }
    }
    Component {
        id: mobileBody
        NoteMobileBody { actions: noteState }
    }
}
