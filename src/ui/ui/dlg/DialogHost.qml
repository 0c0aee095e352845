import QtQuick
import QtQuick.Controls
import Orvanta

// Shows the dialogs and toasts that C++ asks for through DlgUtil.
Item {
    id: host

    Connections {
        target: DlgUtil
        function onExitConfirmationRequested(requestId: int) { exitDialog.ask(requestId) }
        function onTipRequested(requestId: int, text: string) { tipDialog.ask(requestId, text) }
    }

    TipDialog {
        id: tipDialog
        anchors.centerIn: parent
    }

    ExitDialog {
        id: exitDialog
        anchors.centerIn: parent
    }
}
