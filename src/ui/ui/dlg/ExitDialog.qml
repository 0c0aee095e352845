import QtQuick
import QtQuick.Controls
import Orvanta

// Asks before the window closes during a transfer. Anything but Confirm answers false.
Dialog {
    id: dialog

    property int requestId: 0
    property bool confirmed: false

    function ask(id: int) {
        requestId = id
        confirmed = false
        open()
    }

    modal: true
    title: qsTrId("dlg.tips")

    Label {
        text: qsTrId("dlg.tipsContent")
        wrapMode: Text.Wrap
        width: 360
    }

    footer: DialogButtonBox {
        Button {
            text: qsTrId("dlg.cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "exitConfirm"
            text: qsTrId("dlg.sure")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    onAccepted: confirmed = true
    onClosed: DlgUtil.answer(requestId, confirmed)
}
