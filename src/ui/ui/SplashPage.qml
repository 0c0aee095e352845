import QtQuick
import QtQuick.Controls
import Orvanta

// The first screen: the product's picture and slogan while the second start-up phase
// runs.
Page {
    id: page
    objectName: "/SplashPage"

    background: Rectangle { color: "#F6F4FB" }

    SplashSequence { id: sequence }

    // Starts once the screen has been drawn.
    Connections {
        target: page.Window.window
        enabled: page.Window.window !== null
        function onFrameSwapped() { sequence.start() }
    }

    Column {
        anchors.centerIn: parent
        anchors.margins: 50
        spacing: 30

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "../assets/img/ic_splash.svg"
            sourceSize.width: AppUtil.isDesktop ? 150 : 80
            sourceSize.height: AppUtil.isDesktop ? 150 : 80
        }

        Repeater {
            model: [qsTrId("page.main.splash"), qsTrId("page.main.splash2")]
            delegate: Label {
                required property string modelData
                anchors.horizontalCenter: parent?.horizontalCenter
                text: modelData
                font.bold: true
                font.pixelSize: AppUtil.isDesktop ? 40 : 23
                color: "#5E35B1"
            }
        }
    }
}
