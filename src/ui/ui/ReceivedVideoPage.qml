import QtQuick
import QtQuick.Controls
import Orvanta

// The receiving device's progress: from whom, the figures and one row per file.
Page {
    objectName: "/ReceivedVideoPage"

    background: Rectangle { color: Theme.page }
    header: NoTooltipAppBar {
        title: qsTrId("page.main.receivedVideo")
        backCallback: () => receivedState.clickBack()
    }

    ReceivedVideoState {
        id: receivedState
        objectName: "receivedState"
    }

    Component.onCompleted: receivedState.initState()

    Loader {
        anchors.fill: parent
        sourceComponent: AppUtil.isDesktop ? pcBody : mobileBody
    }

    Component {
        id: pcBody
        ReceivedPcBody { actions: receivedState }
    }
    Component {
        id: mobileBody
        ReceivedMobileBody { actions: receivedState }
    }
}
