import QtQuick
import QtQuick.Controls
import Orvanta

// What happens to the batch while a receiver fetches it. Everything shown comes from
// the sending table and the transfer flags.
Page {
    id: page

    objectName: "/SendVideoPage"
    background: Rectangle { color: Theme.page }
    header: NoTooltipAppBar {
        title: qsTrId("page.main.sendVideo")
        backCallback: () => sendState.clickBack()
    }

    SendVideoState {
        id: sendState
        objectName: "sendState"
    }
    Component.onCompleted: sendState.initState()

    Loader {
        anchors.fill: parent
        sourceComponent: AppUtil.isDesktop ? pcBody : mobileBody
    }
    Component {
        id: pcBody
        SendPcBody { actions: sendState }
    }
    Component {
        id: mobileBody
        SendMobileBody { actions: sendState }
    }
}
