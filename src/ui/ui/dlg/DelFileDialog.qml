import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// Deleting a history record; on the received tab the file can go with it. The box
// starts ticked each time.
DialogFrame {
    id: dialog

    property bool offersFile: false

    function askWith(id: int, offers: bool) {
        offersFile = offers
        CheckBoxController.setValue(true)
        ask(id)
    }

    objectName: "delFile"
    title: qsTrId("dlg.delNoteTitle")
    message: qsTrId("dlg.delNoteContent")
    cancelText: qsTrId("dlg.cancel")
    confirmText: qsTrId("dlg.sure")
    // 2 deletes the record and the file, 1 the record alone.
    confirmValue: offersFile && CheckBoxController.value ? 2 : 1

    CheckLine {
        objectName: "delFileCheck"
        visible: dialog.offersFile
        Layout.fillWidth: true
    }
}
