import QtQuick
import QtQuick.Controls
import Orvanta

// Settings on desktops: three titled sections in a column 600 wide.
Flickable {
    id: body

    contentHeight: column.implicitHeight + 50
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    BgBand {
        width: parent.width
    }

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(600, body.width - 48)
        topPadding: 8
        spacing: 0

        component SectionTitle: Label {
            topPadding: 40
            bottomPadding: 14
            font.pixelSize: 20
            font.bold: true
            color: Theme.onSurface
        }

        SectionTitle { text: qsTrId("page.settings.language") }
        CardColumn {
            width: parent.width
            LanguageRow {}
        }

        SectionTitle { text: qsTrId("page.settings.file") }
        CardColumn {
            width: parent.width
            AutoCloseRow {}
        }

        SectionTitle { text: qsTrId("page.settings.other") }
        OtherRows { width: parent.width }
    }
}
