import QtQuick
import QtQuick.Dialogs
import Orvanta

// The system's file picker for audio and video, several at a time.
FileDialog {
    id: picker

    required property SelectVideoState actions
    // Phones add behind the loading dialog and skip a vanished file alone.
    property bool phone: false

    objectName: "selectFilePicker"
    fileMode: FileDialog.OpenFiles
    nameFilters: actions.nameFilters
    onAccepted: phone ? actions.addPickedOnPhone(selectedFiles) : actions.addPicked(selectedFiles)
}
