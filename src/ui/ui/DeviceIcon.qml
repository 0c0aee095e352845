import QtQuick
import QtQuick.Controls
import Orvanta

// A remembered device's picture; an Android phone carries its brand under the logo.
Item {
    id: deviceIcon

    required property string icon
    required property string brand
    property int size: 40

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        source: AppUtil.img(deviceIcon.icon)
        sourceSize.width: deviceIcon.size
        sourceSize.height: deviceIcon.size
    }
    Label {
        objectName: "deviceBrand"
        visible: deviceIcon.icon === "ic_android" && deviceIcon.brand.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: deviceIcon.size * 0.08
        width: parent.width - 4
        text: deviceIcon.brand
        font.pixelSize: Math.max(7, deviceIcon.size * 0.2)
        font.bold: true
        color: Theme.onSurfaceVariant
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
}
