import QtQuick
import QtQuick.Controls
import Orvanta

// Shows the dialogs and toasts that C++ asks for through DlgUtil. Toasts live here,
// not on a screen, so one outlives the screen that showed it.
Item {
    id: host

    Connections {
        target: DlgUtil
        function onExitConfirmationRequested(requestId: int) { exitDialog.ask(requestId) }
        function onTipRequested(requestId: int, text: string) {
            tipDialog.message = text
            tipDialog.ask(requestId)
        }
        function onLoadingRequested(text: string) {
            loadingDialog.text = text
            loadingDialog.open()
        }
        function onLoadingClosed() { loadingDialog.close() }
        function onAgreementRequested(requestId: int, agreementUrl: url, privacyUrl: url) {
            agreementDialog.askWith(requestId, agreementUrl, privacyUrl)
        }
        function onAgreementEnsureRequested(requestId: int) { agreementEnsureDialog.ask(requestId) }
        function onUpgradeRequested(description: string, downloadUrl: url, forced: bool) {
            upgradeDialog.offer(description, downloadUrl, forced)
        }
        function onDelSelectRequested(requestId: int) { delSelectDialog.ask(requestId) }
        function onDelTaskRequested(requestId: int, offersFile: bool) { delTaskDialog.askWith(requestId, offersFile) }
        function onCodeDialogRequested() { codeDialog.open() }
        function onDelFileRequested(requestId: int, offersFile: bool) { delFileDialog.askWith(requestId, offersFile) }
        function onConnectDialogRequested(requestId: int) { connectDialog.ask(requestId) }
        function onFileInfoRequested(fileName: string, filePath: string, sizeText: string) {
            fileInfoDialog.show(fileName, filePath, sizeText)
        }
        function onToastRequested(text: string, success: bool) {
            toast.createObject(host, { text: text, level: success ? 0 : 1 })
        }
        function onPlainToastRequested(text: string) { plainToast.createObject(host, { text: text }) }
    }

    TipDialog { id: tipDialog }
    ExitDialog { id: exitDialog }
    LoadingDialog { id: loadingDialog }
    AgreementDialog { id: agreementDialog }
    AgreementEnsureDialog { id: agreementEnsureDialog }
    UpgradeDialog { id: upgradeDialog }
    DelFileDialog { id: delFileDialog }
    ConnectDialog { id: connectDialog }
    FileInfoDlg { id: fileInfoDialog }
    DelSelectDialog { id: delSelectDialog }
    DelTaskDialog { id: delTaskDialog }
    CodeDialog { id: codeDialog }

    Component { id: toast; Toast {} }
    Component { id: plainToast; PlainToast {} }
}
