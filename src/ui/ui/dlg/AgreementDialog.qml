import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// Asks the phone's user to accept the user agreement and the privacy policy before
// anything starts. The two links open the documents in the system's browser.
AlertFrame {
    id: dialog

    property url agreementUrl
    property url privacyUrl

    function askWith(id: int, agreement: url, privacy: url) {
        agreementUrl = agreement
        privacyUrl = privacy
        ask(id)
    }

    objectName: "agreement"
    title: qsTrId("privacy.dlg_title")
    declineText: qsTrId("privacy.decline")
    acceptText: qsTrId("privacy.agree")

    Flickable {
        clip: true
        contentHeight: texts.implicitHeight
        implicitHeight: Math.min(texts.implicitHeight, dialog.parent.height * 0.55)
        boundsBehavior: Flickable.StopAtBounds
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight

        Column {
            id: texts
            width: parent.width
            spacing: 12
            Label {
                objectName: "agreementLinks"
                width: parent.width
                text: DlgUtil.agreementParagraph
                textFormat: Text.StyledText
                linkColor: Theme.link
                font.pixelSize: 15
                lineHeight: 1.2
                color: Theme.onSurface
                wrapMode: Text.Wrap
                onLinkActivated: link => AppUtil.openUrl(link === "agreement" ? dialog.agreementUrl : dialog.privacyUrl)
            }
            Label {
                width: parent.width
                text: qsTrId("privacy.content")
                font.pixelSize: 14
                lineHeight: 1.2
                color: Theme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
        }
    }
}
