import QtQuick
import Orvanta

// A message with one button, "Got it".
DialogFrame {
    objectName: "tip"
    confirmText: qsTrId("dlg.iKnow")
}
