import QtQuick
import QtQuick.Controls
import Orvanta

// Shows the dialogs and toasts that C++ asks for through DlgUtil.
Item {
    id: host

    Connections {
        target: DlgUtil
        function onExitConfirmationRequested(requestId: int) { exitDialog.ask(requestId) }
    }

    ExitDialog {
        id: exitDialog
        anchors.centerIn: parent
    }
}
