import QtQuick
import Orvanta

// Asks before the window closes during a transfer. Anything but Confirm answers false.
DialogFrame {
    objectName: "exit"
    message: qsTrId("dlg.tipsContent")
    cancelText: qsTrId("dlg.cancel")
    confirmText: qsTrId("dlg.sure")
}
