import QtQuick
import QtQuick.Controls
import Orvanta

// The pairing code in large bold type. On phones only ASCII letters and digits stay:
// dots cannot be typed, so addresses cannot be entered there.
TextField {
    id: field

    property bool phoneFilter: false
    required property ConnectState actions

    font.pixelSize: AppUtil.isDesktop ? 26 : 24
    font.bold: true
    horizontalAlignment: Text.AlignHCenter
    color: Theme.onSurface
    placeholderTextColor: Theme.outline
    selectByMouse: true
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
    leftPadding: 16
    rightPadding: 16

    onTextChanged: {
        if (!phoneFilter)
            return
        const kept = field.actions.phoneCode(text)
        if (kept !== text) {
            text = kept
            cursorPosition = text.length
        }
    }

    background: Rectangle {
        implicitHeight: AppUtil.isDesktop ? 60 : 56
        radius: 12
        color: Theme.card
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.receive : Theme.divider
    }
}
