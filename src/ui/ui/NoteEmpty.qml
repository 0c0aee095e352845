import QtQuick
import QtQuick.Controls
import Orvanta

// An empty tab: the picture and "No records yet".
Column {
    property int pictureSize: 235

    objectName: "noteEmpty"
    spacing: 12

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        source: AppUtil.img("ic_empty2")
        sourceSize.width: parent.pictureSize
        sourceSize.height: parent.pictureSize
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("page.note.noNode")
        font.pixelSize: AppUtil.isDesktop ? 17 : 15
        color: Theme.onSurfaceVariant
    }
}
