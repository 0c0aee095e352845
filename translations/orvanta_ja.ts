<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="appName">
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message id="code">
        <source>en</source>
        <extracomment>Language code of this table; picks the folder of the localized pictures. Do not translate.</extracomment>
        <translation>ja</translation>
    </message>
    <message id="locale">
        <source>English</source>
        <extracomment>The language’s own name, as shown in the language list.</extracomment>
        <translation>日本語</translation>
    </message>
    <message id="page.main.cardContent">
        <source>You have %1 transfer tasks in progress</source>
        <extracomment>%1 is the number of transfers still running.</extracomment>
        <translation>%1件の転送タスクが進行中です</translation>
    </message>
    <message id="page.main.checkOut">
        <source>Check It Out</source>
        <translation>確認する</translation>
    </message>
    <message id="page.main.exitTip">
        <source>Do not exit during transfer</source>
        <translation>転送中はアプリを終了しないでください</translation>
    </message>
    <message id="page.main.hours">
        <source>%1 hours </source>
        <extracomment>%1 is a number of hours. Joined with page.main.minute and page.main.second into a remaining time, so keep the trailing space where your language separates the parts.</extracomment>
        <translation>%1時間 </translation>
    </message>
    <message id="page.main.minute">
        <source>%1 minutes </source>
        <extracomment>%1 is a number of minutes; see page.main.hours.</extracomment>
        <translation>%1分 </translation>
    </message>
    <message id="page.main.noNet">
        <source>Please check your network connection</source>
        <translation>ネットワーク接続を確認してください</translation>
    </message>
    <message id="page.main.receivedVideo">
        <source>Receive Audio/Video</source>
        <translation>音声/動画を受信</translation>
    </message>
    <message id="page.main.second">
        <source>%1 seconds</source>
        <extracomment>%1 is a number of seconds; see page.main.hours.</extracomment>
        <translation>%1秒</translation>
    </message>
    <message id="page.main.sendVideo">
        <source>Send Audio/Video</source>
        <translation>音声/動画を送信</translation>
    </message>
    <message id="page.main.splash">
        <source>Instant Video Transfer</source>
        <translation>動画を瞬時に転送</translation>
    </message>
    <message id="page.main.splash2">
        <source>A New Clear and Lossless Experience</source>
        <translation>鮮明でロスレスな新体験</translation>
    </message>
    <message id="page.select.add">
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message id="page.select.addVideo">
        <source>Add Audio/Video</source>
        <translation>音声/動画を追加</translation>
    </message>
    <message id="page.select.alreadyImport">
        <source>File already imported, no need to import again</source>
        <translation>このファイルはすでにインポートされています。再度インポートする必要はありません</translation>
    </message>
    <message id="page.select.code">
        <source>This Device's Pairing Code</source>
        <translation>このデバイスのペアリングコード</translation>
    </message>
    <message id="page.select.copyCode">
        <source>Copy Code</source>
        <translation>コードをコピー</translation>
    </message>
    <message id="page.select.copyCodeSuccess">
        <source>Copied to clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message id="page.select.emptyDsp">
        <source>Drag audio/video files here</source>
        <translation>音声/動画ファイルをここにドラッグ</translation>
    </message>
    <message id="page.select.fileInfo">
        <source>Size %1  Format %2</source>
        <extracomment>%1 is the file size (such as 1.2 GB), %2 its format (such as mp4).</extracomment>
        <translation>サイズ %1  形式 %2</translation>
    </message>
    <message id="page.select.fileInfoReceived">
        <source>Size %1  Format %2  Received on %3</source>
        <extracomment>%1 is the file size, %2 its format, %3 the date and time it was received.</extracomment>
        <translation>サイズ %1  形式 %2  受信日時 %3</translation>
    </message>
    <message id="page.select.fileInfoSend">
        <source>Size %1  Format %2  Sent on %3</source>
        <extracomment>%1 is the file size, %2 its format, %3 the date and time it was sent.</extracomment>
        <translation>サイズ %1  形式 %2  送信日時 %3</translation>
    </message>
    <message id="page.select.noSupportToast">
        <source>%1 file formats are unsupported, please reselect</source>
        <extracomment>%1 is the number of files whose format cannot be sent.</extracomment>
        <translation>%1件のファイルは形式がサポートされていません。選択し直してください</translation>
    </message>
    <message id="page.select.onlineNet">
        <source>Wired Connection</source>
        <translation>有線接続</translation>
    </message>
    <message id="page.select.openFileFail">
        <source>Failed to open file</source>
        <translation>ファイルを開けませんでした</translation>
    </message>
    <message id="page.select.refreshSuccess">
        <source>Refresh Successful</source>
        <translation>更新しました</translation>
    </message>
    <message id="page.select.selectedFile">
        <source>Selected Files %1</source>
        <extracomment>%1 is the number of selected files.</extracomment>
        <translation>選択されたファイル %1</translation>
    </message>
    <message id="page.select.step1">
        <source>Step 1: Select Files</source>
        <translation>ステップ1：ファイルを選択</translation>
    </message>
    <message id="page.select.step11">
        <source>Select Files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message id="page.select.step2">
        <source>Step 2: Connect Devices</source>
        <translation>ステップ2：デバイスを接続</translation>
    </message>
    <message id="page.select.step21">
        <source>Connect Devices</source>
        <translation>デバイスを接続</translation>
    </message>
    <message id="page.select.tip2">
        <source>2. Ensure this device and the other device are on the same network</source>
        <translation>2. このデバイスと相手のデバイスが同じネットワークに接続されていることを確認してください</translation>
    </message>
    <message id="page.select.tip3">
        <source>3. Enter the pairing code on the receiving device to connect</source>
        <translation>3. 受信側のデバイスでペアリングコードを入力して接続します</translation>
    </message>
    <message id="page.select.tip4">
        <source>Note: Switching to a wired network is recommended for transfer speeds up to 100MB/s</source>
        <translation>注：有線ネットワークへの切り替えをおすすめします。転送速度は最大100MB/sに達します</translation>
    </message>
    <message id="page.select.wifiNet">
        <source>WiFi Connection</source>
        <translation>Wi-Fi接続</translation>
    </message>
    <message id="page.connect.code">
        <source>Enter the pairing code of the other device</source>
        <translation>相手のデバイスのペアリングコードを入力してください</translation>
    </message>
    <message id="page.connect.codeEmpty">
        <source>Pairing code cannot be empty</source>
        <translation>ペアリングコードが入力されていません</translation>
    </message>
    <message id="page.connect.connectCode">
        <source>Start Receiving</source>
        <translation>受信を開始</translation>
    </message>
    <message id="page.connect.connectCodeSuccess">
        <source>Connection Successful</source>
        <translation>接続しました</translation>
    </message>
    <message id="page.connect.connectError">
        <source>Connection failed. Please enter the correct pairing code and ensure the devices are on the same network.</source>
        <translation>接続に失敗しました。正しいペアリングコードを入力し、デバイスが同じネットワークに接続されていることを確認してください。</translation>
    </message>
    <message id="page.connect.connectError2">
        <source>Connection failed. The other device is currently transferring files.</source>
        <translation>接続に失敗しました。相手のデバイスは現在ファイルを転送中です。</translation>
    </message>
    <message id="page.connect.connectNote">
        <source>Previously Connected Devices</source>
        <translation>接続したことのあるデバイス</translation>
    </message>
    <message id="page.connect.hintEdit">
        <source>Enter pairing code</source>
        <translation>ペアリングコードを入力</translation>
    </message>
    <message id="page.connect.noFile">
        <source>No videos available for receiving. Please remind the sending device to select files.</source>
        <translation>受信できる動画がありません。送信側のデバイスでファイルを選択するよう伝えてください。</translation>
    </message>
    <message id="page.connect.noteEmpty">
        <source>No connection history yet</source>
        <translation>接続履歴はまだありません</translation>
    </message>
    <message id="page.connect.notOwnDeviceCode">
        <source>Do not use your own device's code</source>
        <translation>ご自身のデバイスのペアリングコードは使用できません</translation>
    </message>
    <message id="page.connect.tip1">
        <source>1. Please install [Orvanta] on the other device (skip if already installed)</source>
        <translation>1. 相手のデバイスに[Orvanta]をインストールしてください（インストール済みの場合は不要です）</translation>
    </message>
    <message id="page.connect.tip2">
        <source>2. Ensure the sending and receiving devices are on the same network</source>
        <translation>2. 送信側と受信側のデバイスが同じネットワークに接続されていることを確認してください</translation>
    </message>
    <message id="page.connect.tip3">
        <source>3. Enter the pairing code from the other device to connect</source>
        <translation>3. 相手のデバイスに表示されたペアリングコードを入力して接続します</translation>
    </message>
    <message id="page.received.backHome">
        <source>Return to Home</source>
        <translation>ホームに戻る</translation>
    </message>
    <message id="page.received.backHome2">
        <source>Return to Home (%1)</source>
        <extracomment>%1 is the number of seconds before the screen closes itself.</extracomment>
        <translation>ホームに戻る (%1)</translation>
    </message>
    <message id="page.received.comeToReceived">
        <source>Check Received Records</source>
        <translation>受信履歴を見る</translation>
    </message>
    <message id="page.received.deviceNamePrefix">
        <source>Received from</source>
        <extracomment>Followed by the name of the sending device.</extracomment>
        <translation>受信元</translation>
    </message>
    <message id="page.received.disConn">
        <source>Connection lost, please reconnect</source>
        <translation>接続が切断されました。再接続してください</translation>
    </message>
    <message id="page.received.fail">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="page.received.finish">
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message id="page.received.idle">
        <source>Ready to Receive</source>
        <translation>受信待ち</translation>
    </message>
    <message id="page.received.reConn">
        <source>Reconnect</source>
        <translation>再接続</translation>
    </message>
    <message id="page.received.timePrefix">
        <source>Time Remaining %1</source>
        <extracomment>%1 is the remaining time, built from page.main.hours, page.main.minute and page.main.second.</extracomment>
        <translation>残り時間 %1</translation>
    </message>
    <message id="page.received.writing">
        <source>Parsing audio/video files, please wait</source>
        <translation>音声/動画ファイルを解析しています。しばらくお待ちください</translation>
    </message>
    <message id="page.send.cancel">
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message id="page.send.comeToReceived">
        <source>Check Sent Records</source>
        <translation>送信履歴を見る</translation>
    </message>
    <message id="page.send.countPrefix">
        <source>Total %1 items</source>
        <extracomment>%1 is the number of files being sent.</extracomment>
        <translation>合計%1件</translation>
    </message>
    <message id="page.send.deviceNamePrefix">
        <source>Sending to</source>
        <extracomment>Followed by the name of the receiving device.</extracomment>
        <translation>送信先</translation>
    </message>
    <message id="page.send.idle">
        <source>Ready to Send</source>
        <translation>送信待ち</translation>
    </message>
    <message id="page.settings.about">
        <source>About Orvanta</source>
        <translation>Orvantaについて</translation>
    </message>
    <message id="page.settings.agreement">
        <source>User Agreement</source>
        <translation>利用規約</translation>
    </message>
    <message id="page.settings.autoCloseTransferPage">
        <source>Automatically Close Transfer Page</source>
        <translation>転送画面を自動で閉じる</translation>
    </message>
    <message id="page.settings.file">
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message id="page.settings.kf">
        <source>Contact Support</source>
        <translation>サポートに問い合わせる</translation>
    </message>
    <message id="page.settings.language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="page.settings.other">
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message id="page.settings.privacy">
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message id="page.settings.sdkList">
        <source>SDK Sharing List</source>
        <translation>SDK共有リスト</translation>
    </message>
    <message id="page.settings.title">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="page.settings.upgrade">
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message id="page.language.system">
        <source>Follow System</source>
        <translation>システムに従う</translation>
    </message>
    <message id="page.about.version">
        <source>Version Number</source>
        <translation>バージョン番号</translation>
    </message>
    <message id="page.note.info">
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message id="page.note.noNode">
        <source>No records yet</source>
        <translation>履歴はまだありません</translation>
    </message>
    <message id="page.note.openDir">
        <source>Open Directory</source>
        <translation>フォルダを開く</translation>
    </message>
    <message id="page.note.play">
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message id="page.note.receivedNote">
        <source>Received Records</source>
        <translation>受信履歴</translation>
    </message>
    <message id="page.note.receivedNote2">
        <source>Received</source>
        <translation>受信</translation>
    </message>
    <message id="page.note.save">
        <source>Save to Album</source>
        <translation>アルバムに保存</translation>
    </message>
    <message id="page.note.saveToast">
        <source>Save Successfully</source>
        <translation>保存しました</translation>
    </message>
    <message id="page.note.sendNote">
        <source>Sent Records</source>
        <translation>送信履歴</translation>
    </message>
    <message id="page.note.sendNote2">
        <source>Sent</source>
        <translation>送信</translation>
    </message>
    <message id="page.note.title">
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message id="dlg.alreadyLatestVersion">
        <source>You already have the latest version!</source>
        <translation>すでに最新バージョンです！</translation>
    </message>
    <message id="dlg.cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="dlg.deleteCache">
        <source>Delete local files simultaneously</source>
        <translation>ローカルファイルも削除する</translation>
    </message>
    <message id="dlg.delNoteContent">
        <source>Are you sure to delete this record?</source>
        <translation>この履歴を削除してもよろしいですか？</translation>
    </message>
    <message id="dlg.delNoteTitle">
        <source>Delete Record</source>
        <translation>履歴を削除</translation>
    </message>
    <message id="dlg.delSelectContent">
        <source>Are you sure to cancel sending this audio/video?</source>
        <translation>この音声/動画の送信をキャンセルしてもよろしいですか？</translation>
    </message>
    <message id="dlg.delSelectTitle">
        <source>Cancel Sending</source>
        <translation>送信をキャンセル</translation>
    </message>
    <message id="dlg.delTaskContent">
        <source>Are you sure to cancel this task?</source>
        <translation>このタスクをキャンセルしてもよろしいですか？</translation>
    </message>
    <message id="dlg.delTaskTitle">
        <source>Cancel Task</source>
        <translation>タスクをキャンセル</translation>
    </message>
    <message id="dlg.downingTxt">
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message id="dlg.fileInfoTitle">
        <source>File Information</source>
        <translation>ファイル情報</translation>
    </message>
    <message id="dlg.fileName">
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message id="dlg.filePath">
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message id="dlg.fileSize">
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message id="dlg.iKnow">
        <source>Got it</source>
        <translation>わかりました</translation>
    </message>
    <message id="dlg.installTxt">
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message id="dlg.overLimit2">
        <source>Insufficient disk space to complete this transfer. Please check your disk usage.</source>
        <translation>ディスクの空き容量が不足しているため、この転送を完了できません。ディスクの使用状況を確認してください。</translation>
    </message>
    <message id="dlg.overLimit3">
        <source>Insufficient storage space to complete this transfer. Please check your storage usage.</source>
        <translation>ストレージの空き容量が不足しているため、この転送を完了できません。ストレージの使用状況を確認してください。</translation>
    </message>
    <message id="dlg.sure">
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message id="dlg.tips">
        <source>Friendly Reminder</source>
        <translation>お知らせ</translation>
    </message>
    <message id="dlg.tipsContent">
        <source>You still have audio/video files being transferred. Are you sure  to exit?</source>
        <translation>転送中の音声/動画ファイルがあります。終了してもよろしいですか？</translation>
    </message>
    <message id="dlg.updateNowTxt">
        <source>Update Now</source>
        <translation>今すぐアップデート</translation>
    </message>
    <message id="dlg.updateTipTxt">
        <source>Update Notification</source>
        <translation>アップデートのお知らせ</translation>
    </message>
    <message id="privacy.agree">
        <source>Agree</source>
        <translation>同意する</translation>
    </message>
    <message id="privacy.agreement">
        <source>User Agreement</source>
        <extracomment>A link inside the sentence privacy.subtitle + privacy.agreement + privacy.and + privacy.privacy.</extracomment>
        <translation>「利用規約」</translation>
    </message>
    <message id="privacy.and">
        <source>and</source>
        <extracomment>Joins the two links privacy.agreement and privacy.privacy.</extracomment>
        <translation>と</translation>
    </message>
    <message id="privacy.content">
        <source>1. Upon agreeing to the privacy guidelines, we will collect information such as your MAC address, device serial number (SN), and IP address to identify and bind you as our user.
2. When using certain features, we will request storage permissions to read and write files within the app, ensuring all features function properly. You may decline this permission if you do not wish to use the feature.
3. To facilitate video file transfer and reception, we will request access to read video files and related permissions.
4. Please carefully read the User Service Agreement and Privacy Policy to understand our data collection, usage, and protection measures.</source>
        <translation>1. 個人情報保護ガイドラインに同意いただいた後、お客様をユーザーとして識別し、アカウントに紐付けるため、MACアドレス、デバイスのシリアル番号（SN）、IPアドレスなどの情報を取得します。
2. 一部の機能をご利用の際、アプリ内のファイルを読み書きしてすべての機能が正常に動作するよう、ストレージへのアクセス権限を申請します。この機能を使用しない場合は、権限を拒否できます。
3. 動画ファイルの転送と受信のため、動画ファイルの読み取りなどの関連権限を申請します。
4. 当社によるデータの収集、利用、保護について、「利用規約」および「プライバシーポリシー」をよくお読みください。</translation>
    </message>
    <message id="privacy.decline">
        <source>Decline</source>
        <translation>同意しない</translation>
    </message>
    <message id="privacy.dlg_title">
        <source>Personal Privacy Protection Guidelines</source>
        <translation>個人情報保護ガイドライン</translation>
    </message>
    <message id="privacy.ensure_content">
        <source>If you decline the Privacy Policy, we regret that we cannot provide services to you!</source>
        <translation>プライバシーポリシーに同意いただけない場合、誠に申し訳ございませんが、サービスを提供することができません。</translation>
    </message>
    <message id="privacy.ensure_title">
        <source>You must agree to the Privacy Policy to continue using Orvanta</source>
        <translation>Orvantaを引き続きご利用いただくには、プライバシーポリシーへの同意が必要です</translation>
    </message>
    <message id="privacy.exit">
        <source>Exit App</source>
        <translation>アプリを終了</translation>
    </message>
    <message id="privacy.privacy">
        <source>Privacy Policy</source>
        <extracomment>A link inside the sentence privacy.subtitle + privacy.agreement + privacy.and + privacy.privacy.</extracomment>
        <translation>「プライバシーポリシー」</translation>
    </message>
    <message id="privacy.read">
        <source>View Agreement</source>
        <translation>規約を見る</translation>
    </message>
    <message id="privacy.subtitle">
        <source>Welcome to Orvanta!
Please read and understand carefully</source>
        <extracomment>Introduces the two links that follow it in the same paragraph: privacy.agreement, privacy.and, privacy.privacy.</extracomment>
        <translation>Orvantaへようこそ！
以下の内容をよくお読みいただき、ご理解ください：</translation>
    </message>
    <message id="privacy.title_agreement">
        <source>User Agreement</source>
        <translation>利用規約</translation>
    </message>
    <message id="privacy.title_privacy">
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message id="permission.go_setting">
        <source>Go to Set</source>
        <translation>設定を開く</translation>
    </message>
    <message id="permission.warn_content">
        <source>It seems you have not enabled the required permissions. Please enable them manually.</source>
        <translation>必要な権限が許可されていないようです。手動で許可してください。</translation>
    </message>
    <message id="permission.warn_hint">
        <source>Friendly Reminder</source>
        <translation>お知らせ</translation>
    </message>
    <message id="login.agreeAgreementTitle">
        <source>Please read and agree to the following terms</source>
        <translation>以下の規約をお読みのうえ、同意してください</translation>
    </message>
    <message id="login.installed">
        <source>Please install the WeChat client first</source>
        <translation>先にWeChatアプリをインストールしてください</translation>
    </message>
    <message id="login.login">
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message id="login.logoff">
        <source>Deactivate Account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message id="login.logoff_hint">
        <source>All account data will be cleared after deactivation. Are you sure you want to proceed?</source>
        <translation>アカウントを削除すると、すべてのアカウントデータが消去されます。続行してもよろしいですか？</translation>
    </message>
    <message id="login.logout">
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message id="login.logout_hint">
        <source>Are you sure  to log out?</source>
        <translation>ログアウトしてもよろしいですか？</translation>
    </message>
    <message id="login.userId">
        <source>User ID:</source>
        <translation>ユーザーID：</translation>
    </message>
    <message id="login.welcome">
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message id="assetPicker.accessAllTip">
        <source>The app can only access part of the files. Please go to System Settings and allow the app to access all media files.</source>
        <translation>アプリは一部のファイルにしかアクセスできません。システム設定を開き、すべてのメディアファイルへのアクセスを許可してください。</translation>
    </message>
    <message id="assetPicker.accessiblePathName">
        <source>Accessible Files</source>
        <translation>アクセス可能なファイル</translation>
    </message>
    <message id="assetPicker.accessLimitedAssets">
        <source>Continue with Limited Access</source>
        <translation>制限付きアクセスで続行</translation>
    </message>
    <message id="assetPicker.changeAccessibleLimitedAssets">
        <source>Click to update accessible files</source>
        <translation>タップしてアクセス可能なファイルを変更</translation>
    </message>
    <message id="assetPicker.confirm">
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message id="assetPicker.emptyList">
        <source>Clear List</source>
        <translation>リストをクリア</translation>
    </message>
    <message id="assetPicker.goToSystemSettings">
        <source>Go to System Settings</source>
        <translation>システム設定を開く</translation>
    </message>
    <message id="assetPicker.loadFailed">
        <source>Failed to load</source>
        <translation>読み込みに失敗しました</translation>
    </message>
    <message id="assetPicker.sActionSwitchPathLabel">
        <source>Change Path</source>
        <translation>パスを切り替え</translation>
    </message>
    <message id="assetPicker.select">
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message id="assetPicker.sNameDurationLabel">
        <source>Duration</source>
        <translation>再生時間</translation>
    </message>
    <message id="assetPicker.sTypeAudioLabel">
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message id="assetPicker.sTypeImageLabel">
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message id="assetPicker.sTypeOtherLabel">
        <source>Other Media Files</source>
        <translation>その他のメディアファイル</translation>
    </message>
    <message id="assetPicker.sTypeVideoLabel">
        <source>Videos</source>
        <translation>動画</translation>
    </message>
    <message id="assetPicker.sUnitAssetCountLabel">
        <source>Count</source>
        <translation>件数</translation>
    </message>
    <message id="assetPicker.unableToAccessAll">
        <source>Unable to access all files on the device</source>
        <translation>デバイス上のすべてのファイルにアクセスできません</translation>
    </message>
    <message id="assetPicker.unSupportedAssetType">
        <source>Unsupported file format</source>
        <translation>サポートされていないファイル形式です</translation>
    </message>
    <message id="assetPicker.viewingLimitedAssetsTip">
        <source>The app can only view accessible files and albums.</source>
        <translation>アプリはアクセス可能なファイルとアルバムのみ表示できます。</translation>
    </message>
    <message id="loading.conning">
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message id="loading.loading">
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message id="loading.saving">
        <source>Saving</source>
        <translation>保存中</translation>
    </message>
    <message id="loading.wait">
        <source>Waiting</source>
        <translation>お待ちください</translation>
    </message>
    <message id="toast.fileNoExist">
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message id="assetPicker.sActionSelectHint">
        <source>Tap to select</source>
        <extracomment>Spoken hint of a picker item that can be selected.</extracomment>
        <translation>タップして選択</translation>
    </message>
    <message id="assetPicker.sActionPreviewHint">
        <source>Tap to preview</source>
        <extracomment>Spoken hint of a picker item that opens a preview.</extracomment>
        <translation>タップしてプレビュー</translation>
    </message>
    <message id="assetPicker.sActionPlayHint">
        <source>Tap to play</source>
        <extracomment>Spoken hint of a video that can be played.</extracomment>
        <translation>タップして再生</translation>
    </message>
    <message id="assetPicker.preview">
        <source>Preview</source>
        <extracomment>Title of the picker’s preview button.</extracomment>
        <translation>プレビュー</translation>
    </message>
    <message id="cli.usage">
        <source>Usage:</source>
        <extracomment>Title of the command line's help.</extracomment>
        <translation>使い方:</translation>
    </message>
    <message id="cli.usage.send">
        <source>offer audio and video files to a receiver</source>
        <extracomment>Help line of the command line's send command.</extracomment>
        <translation>音声・動画ファイルを受信側に提供する</translation>
    </message>
    <message id="cli.usage.receive">
        <source>receive the files of the device with this code</source>
        <extracomment>Help line of the command line's receive command.</extracomment>
        <translation>このコードのデバイスからファイルを受信する</translation>
    </message>
    <message id="cli.usage.help">
        <source>show this help</source>
        <extracomment>Help line of the command line's --help option.</extracomment>
        <translation>このヘルプを表示する</translation>
    </message>
    <message id="cli.cannotServe">
        <source>Cannot serve on port %1</source>
        <extracomment>%1 is the port number the program could not listen on.</extracomment>
        <translation>ポート %1 で待ち受けできません</translation>
    </message>
    <message id="cli.cannotStart">
        <source>Cannot start: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>起動できません: %1</translation>
    </message>
    <message id="cli.interrupted">
        <source>Stopped. Files not yet complete can be resumed by receiving again.</source>
        <extracomment>Said when the user ends the command line with Ctrl-C.</extracomment>
        <translation>停止しました。未完了のファイルは再受信で再開できます。</translation>
    </message>
    <message id="cli.paused">
        <source>Paused</source>
        <extracomment>Status of a file whose transfer is paused, on the command line.</extracomment>
        <translation>一時停止中</translation>
    </message>
</context>
</TS>
