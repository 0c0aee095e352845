import QtQuick
import QtQuick.Controls
import Orvanta

// The home screen: sending and receiving start here, and it stays under every other
// screen until the program ends.
Page {
    id: page
    objectName: "/MainPage"

    MainState {
        id: mainState
        objectName: "mainState"
    }

    Component.onCompleted: mainState.initState()

    background: Image {
        source: AppUtil.img(Theme.dark ? "ic_main_bg_dark" : "ic_main_bg")
        sourceSize.width: 1200
        sourceSize.height: 800
        fillMode: Image.PreserveAspectCrop
    }

    Loader {
        anchors.fill: parent
        sourceComponent: AppUtil.isDesktop ? pcBody : mobileBody
    }

    Component {
        id: pcBody
        MainPcBody { actions: mainState }
    }
    Component {
        id: mobileBody
        MainMobileBody { actions: mainState }
    }
}
