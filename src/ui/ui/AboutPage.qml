import QtQuick
import QtQuick.Controls
import Orvanta

// The program's icon, name and version. On desktops the icon opens the log file.
Page {
    id: page
    objectName: "/AboutPage"

    readonly property bool desktop: AppUtil.isDesktop

    background: Rectangle { color: Theme.page }
    header: NoTooltipAppBar { title: qsTrId("page.settings.about") }

    BgBand {
        visible: page.desktop
        width: parent.width
        second: true
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.desktop ? (parent.height - height) / 2 - 40 : 60
        width: parent.width - 48
        spacing: page.desktop ? 24 : 16

        Image {
            objectName: "aboutIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            source: AppUtil.img("ic_icon")
            sourceSize.width: page.desktop ? 200 : 108
            sourceSize.height: page.desktop ? 200 : 108
            MouseArea {
                anchors.fill: parent
                enabled: page.desktop
                cursorShape: page.desktop ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: SettingsActions.openLogFile()
            }
        }
        Label {
            width: parent.width
            text: qsTrId("appName")
            font.pixelSize: page.desktop ? 36 : 27
            font.bold: true
            color: Theme.onSurface
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: "versionLine"
            width: parent.width
            text: qsTrId("page.about.version") + ": " + SettingsController.buildNumber + "(" + SettingsController.version + ")"
            font.pixelSize: page.desktop ? 18 : 16
            color: Theme.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    // Phones show the public registration number where the installation has one.
    Label {
        objectName: "registrationNumber"
        visible: !page.desktop && SettingsActions.registrationNumber.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 28
        text: SettingsActions.registrationNumber
        font.pixelSize: 12
        color: Theme.onSurfaceVariant
        MouseArea {
            anchors.fill: parent
            onClicked: SettingsActions.openRegistrationLookup()
        }
    }
}
