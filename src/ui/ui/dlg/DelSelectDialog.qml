import QtQuick
import Orvanta

// Asks before a file leaves the batch. Anything but Confirm keeps it.
DialogFrame {
    objectName: "delSelect"
    title: qsTrId("dlg.delSelectTitle")
    message: qsTrId("dlg.delSelectContent")
    cancelText: qsTrId("dlg.cancel")
    confirmText: qsTrId("dlg.sure")
}
