import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// After a decline: leave the program, or read the terms again.
AlertFrame {
    objectName: "agreementEnsure"
    title: qsTrId("privacy.ensure_title")
    declineText: qsTrId("privacy.exit")
    acceptText: qsTrId("privacy.read")

    Label {
        text: qsTrId("privacy.ensure_content")
        font.pixelSize: 15
        lineHeight: 1.2
        color: Theme.onSurfaceVariant
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
