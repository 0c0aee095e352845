pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta

// The application shell: the window, the theme and the stack of named screens.
ApplicationWindow {
    id: root

    width: 1200
    height: 800
    visible: false
    title: qsTrId("appName")

    color: Theme.page
    palette.window: Theme.page
    palette.windowText: Theme.onSurface
    palette.text: Theme.onSurface
    palette.buttonText: Theme.onPrimaryContainer
    palette.button: Theme.primaryContainer
    palette.highlight: Theme.primary
    palette.highlightedText: Theme.onPrimary

    onClosing: close => {
        if (WindowController.preventClose) {
            close.accepted = false
            WindowController.onWindowClose()
        }
    }

    readonly property var screens: ({
        "/SplashPage": splashPage,
        "/ConnectPage": connectPage,
        "/ReceivedVideoPage": receivedVideoPage,
        "/NotePage": notePage,
        "/MainPage": mainPage,
        "/SettingsPage": settingsPage,
        "/LanguagePage": languagePage,
        "/AboutPage": aboutPage,
        "/SelectVideoPage": selectVideoPage,
        "/SelectVideoPage1": selectVideoPage1,
        "/SelectVideoPage2": selectVideoPage2,
        "/SendVideoPage": sendVideoPage
    })

    // A route without a screen of its own yet opens a stand-in that names it.
    function pageFor(route: string): Component { return screens[route] ?? placeholderPage }
    function propertiesFor(route: string): var { return screens[route] ? {} : { route: route } }

    StackView {
        id: stack
        objectName: "screenStack"
        anchors.fill: parent
        initialItem: splashPage
    }

    Connections {
        target: Navigator
        function onPushed(route: string) { stack.push(root.pageFor(route), root.propertiesFor(route)) }
        function onReplaced(route: string) { stack.replace(root.pageFor(route), root.propertiesFor(route)) }
        function onPopped(count: int) { stack.pop(stack.get(stack.depth - 1 - count)) }
        function onReset(route: string) { stack.clear(); stack.push(root.pageFor(route), root.propertiesFor(route)) }
    }

    Component { id: splashPage; SplashPage {} }
    Component { id: connectPage; ConnectPage {} }
    Component { id: receivedVideoPage; ReceivedVideoPage {} }
    Component { id: notePage; NotePage {} }
    Component { id: mainPage; MainPage {} }
    Component { id: settingsPage; SettingsPage {} }
    Component { id: languagePage; LanguagePage {} }
    Component { id: aboutPage; AboutPage {} }
    Component { id: selectVideoPage; SelectVideoPage {} }
    Component { id: selectVideoPage1; SelectVideoPage1 {} }
    Component { id: selectVideoPage2; SelectVideoPage2 {} }
    Component { id: sendVideoPage; SendVideoPage {} }
    Component { id: placeholderPage; PlaceholderPage {} }

    DialogHost { anchors.fill: parent }
}
