pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanta

// Name, path and size of a history record. No buttons: the close icon or a tap
// outside closes it.
Popup {
    id: dialog

    property string fileName
    property string filePath
    property string sizeText
    readonly property bool desktop: AppUtil.isDesktop
    // At least 60, wider when a language's label needs it, the same for all three rows.
    readonly property real labelWidth: Math.ceil(Math.max(60, labelMetrics.advanceWidth(qsTrId("dlg.fileName")),
                                                          labelMetrics.advanceWidth(qsTrId("dlg.filePath")),
                                                          labelMetrics.advanceWidth(qsTrId("dlg.fileSize")))) + 2

    FontMetrics {
        id: labelMetrics
        font.pixelSize: 15
    }

    function show(name: string, path: string, size: string) {
        fileName = name
        filePath = path
        sizeText = size
        open()
    }

    objectName: "fileInfo"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: desktop ? 400 : Math.min(parent.width - 48, 420)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: desktop ? 24 : 20

    Overlay.modal: Rectangle { color: "#70000000" }
    background: Rectangle {
        radius: 12
        color: Theme.card
        border.width: Theme.dark ? 1 : 0
        border.color: Theme.divider
    }

    contentItem: ColumnLayout {
        spacing: 8

        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            Label {
                text: qsTrId("dlg.fileInfoTitle")
                font.pixelSize: dialog.desktop ? 20 : 18
                font.bold: true
                color: Theme.onSurface
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            IconButton {
                objectName: "fileInfoClose"
                source: AppUtil.img("ic_x")
                iconSize: dialog.desktop ? 32 : 24
                implicitWidth: iconSize + 4
                implicitHeight: iconSize + 4
                onTapped: dialog.close()
            }
        }

        Repeater {
            model: [
                { label: qsTrId("dlg.fileName"), value: dialog.fileName, name: "fileInfoName" },
                { label: qsTrId("dlg.filePath"), value: dialog.filePath, name: "fileInfoPath" },
                { label: qsTrId("dlg.fileSize"), value: dialog.sizeText, name: "fileInfoSize" }
            ]
            delegate: RowLayout {
                id: infoRow
                required property var modelData
                spacing: 10
                Layout.fillWidth: true
                Label {
                    text: infoRow.modelData.label
                    font.pixelSize: 15
                    color: Theme.onSurfaceVariant
                    Layout.preferredWidth: dialog.labelWidth
                    Layout.alignment: Qt.AlignTop
                }
                Label {
                    objectName: infoRow.modelData.name
                    text: infoRow.modelData.value
                    font.pixelSize: 15
                    color: Theme.onSurface
                    wrapMode: Text.WrapAnywhere
                    Layout.fillWidth: true
                }
            }
        }
    }
}
