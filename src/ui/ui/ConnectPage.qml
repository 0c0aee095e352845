import QtQuick
import QtQuick.Controls
import Orvanta

// The receiver's first screen: the sender's pairing code, or a device connected before.
Page {
    id: connectPage

    // Once the phone layout dropped the keyboard focus, the screen stops taking it.
    property bool focusDropped: false

    function dropFocus() {
        focusDropped = true
        connectPage.forceActiveFocus()
    }

    objectName: "/ConnectPage"
    background: Rectangle { color: Theme.page }
    header: NoTooltipAppBar {
        title: qsTrId("page.main.receivedVideo")
        backCallback: AppUtil.isDesktop ? null : () => {
            connectPage.dropFocus()
            backDelay.start()
        }
    }

    // The phone's keyboard goes down before the screen does.
    Timer {
        id: backDelay
        interval: 500
        onTriggered: Navigator.pop()
    }

    ConnectState { id: connectState }

    Loader {
        anchors.fill: parent
        sourceComponent: AppUtil.isDesktop ? pcBody : mobileBody
    }

    Component {
        id: pcBody
        ConnectPcBody { actions: connectState }
    }
    Component {
        id: mobileBody
        ConnectMobileBody {
            actions: connectState
            focusDropped: connectPage.focusDropped
            onDropFocus: connectPage.dropFocus()
        }
    }
}
