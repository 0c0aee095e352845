import QtQuick
import QtQuick.Controls
import Orvanta

// A message with one button.
Dialog {
    id: dialog

    property int requestId: 0
    property alias text: message.text
    property bool confirmed: false

    function ask(id: int, text: string) {
        requestId = id
        message.text = text
        confirmed = false
        open()
    }

    modal: true
    title: qsTrId("dlg.tips")

    Label {
        id: message
        wrapMode: Text.Wrap
        width: 360
    }

    footer: DialogButtonBox {
        Button {
            text: qsTrId("dlg.sure")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    onAccepted: confirmed = true
    onClosed: DlgUtil.answer(requestId, confirmed)
}
