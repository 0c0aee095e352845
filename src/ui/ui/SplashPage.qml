import QtQuick
import QtQuick.Controls
import Orvanta

// The first screen: the product's picture and slogan while the second start-up phase
// runs (on phones after the consent).
Page {
    id: page
    objectName: "/SplashPage"

    readonly property bool desktop: AppUtil.isDesktop

    background: Rectangle { color: Theme.dark ? Theme.page : "#F6F4FB" }

    SplashSequence { id: sequence }

    // Starts once the screen has been drawn.
    Connections {
        target: page.Window.window
        enabled: page.Window.window !== null
        function onFrameSwapped() { sequence.start() }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 100
        spacing: 30

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: AppUtil.img("ic_splash")
            sourceSize.width: page.desktop ? 150 : 80
            sourceSize.height: page.desktop ? 150 : 80
        }

        Column {
            width: parent.width
            spacing: page.desktop ? 8 : 4
            Repeater {
                model: [qsTrId("page.main.splash"), qsTrId("page.main.splash2")]
                delegate: GradientText {
                    required property string modelData
                    width: parent.width
                    height: implicitHeight
                    text: modelData
                    font.bold: true
                    font.pixelSize: page.desktop ? 40 : 23
                    startColor: "#7B4BEA"
                    endColor: Theme.dark ? "#6FA0FF" : "#2F6FEB"
                }
            }
        }
    }
}
