<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="appName">
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message id="code">
        <source>en</source>
        <extracomment>Language code of this table; picks the folder of the localized pictures. Do not translate.</extracomment>
        <translation>de</translation>
    </message>
    <message id="locale">
        <source>English</source>
        <extracomment>The language’s own name, as shown in the language list.</extracomment>
        <translation>Deutsch</translation>
    </message>
    <message id="page.main.cardContent">
        <source>You have %1 transfer tasks in progress</source>
        <extracomment>%1 is the number of transfers still running.</extracomment>
        <translation>Sie haben %1 laufende Übertragungsaufgabe(n)</translation>
    </message>
    <message id="page.main.checkOut">
        <source>Check It Out</source>
        <translation>Ansehen</translation>
    </message>
    <message id="page.main.exitTip">
        <source>Do not exit during transfer</source>
        <translation>Bitte während der Übertragung nicht beenden</translation>
    </message>
    <message id="page.main.hours">
        <source>%1 hours </source>
        <extracomment>%1 is a number of hours. Joined with page.main.minute and page.main.second into a remaining time, so keep the trailing space where your language separates the parts.</extracomment>
        <translation>%1 Std. </translation>
    </message>
    <message id="page.main.minute">
        <source>%1 minutes </source>
        <extracomment>%1 is a number of minutes; see page.main.hours.</extracomment>
        <translation>%1 Min. </translation>
    </message>
    <message id="page.main.noNet">
        <source>Please check your network connection</source>
        <translation>Bitte überprüfen Sie Ihre Netzwerkverbindung</translation>
    </message>
    <message id="page.main.receivedVideo">
        <source>Receive Audio/Video</source>
        <translation>Audio/Video empfangen</translation>
    </message>
    <message id="page.main.second">
        <source>%1 seconds</source>
        <extracomment>%1 is a number of seconds; see page.main.hours.</extracomment>
        <translation>%1 Sek.</translation>
    </message>
    <message id="page.main.sendVideo">
        <source>Send Audio/Video</source>
        <translation>Audio/Video senden</translation>
    </message>
    <message id="page.main.splash">
        <source>Instant Video Transfer</source>
        <translation>Videos im Handumdrehen übertragen</translation>
    </message>
    <message id="page.main.splash2">
        <source>A New Clear and Lossless Experience</source>
        <translation>Gestochen scharf und verlustfrei – ein neues Erlebnis</translation>
    </message>
    <message id="page.select.add">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="page.select.addVideo">
        <source>Add Audio/Video</source>
        <translation>Audio/Video hinzufügen</translation>
    </message>
    <message id="page.select.alreadyImport">
        <source>File already imported, no need to import again</source>
        <translation>Die Datei wurde bereits importiert und muss nicht erneut importiert werden</translation>
    </message>
    <message id="page.select.code">
        <source>This Device's Pairing Code</source>
        <translation>Kopplungscode dieses Geräts</translation>
    </message>
    <message id="page.select.copyCode">
        <source>Copy Code</source>
        <translation>Code kopieren</translation>
    </message>
    <message id="page.select.copyCodeSuccess">
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message id="page.select.emptyDsp">
        <source>Drag audio/video files here</source>
        <translation>Audio-/Videodateien hierher ziehen</translation>
    </message>
    <message id="page.select.fileInfo">
        <source>Size %1  Format %2</source>
        <extracomment>%1 is the file size (such as 1.2 GB), %2 its format (such as mp4).</extracomment>
        <translation>Größe %1  Format %2</translation>
    </message>
    <message id="page.select.fileInfoReceived">
        <source>Size %1  Format %2  Received on %3</source>
        <extracomment>%1 is the file size, %2 its format, %3 the date and time it was received.</extracomment>
        <translation>Größe %1  Format %2  Empfangen am %3</translation>
    </message>
    <message id="page.select.fileInfoSend">
        <source>Size %1  Format %2  Sent on %3</source>
        <extracomment>%1 is the file size, %2 its format, %3 the date and time it was sent.</extracomment>
        <translation>Größe %1  Format %2  Gesendet am %3</translation>
    </message>
    <message id="page.select.noSupportToast">
        <source>%1 file formats are unsupported, please reselect</source>
        <extracomment>%1 is the number of files whose format cannot be sent.</extracomment>
        <translation>%1 Datei(en) in nicht unterstütztem Format, bitte erneut auswählen</translation>
    </message>
    <message id="page.select.onlineNet">
        <source>Wired Connection</source>
        <translation>Kabelverbindung</translation>
    </message>
    <message id="page.select.openFileFail">
        <source>Failed to open file</source>
        <translation>Datei konnte nicht geöffnet werden</translation>
    </message>
    <message id="page.select.refreshSuccess">
        <source>Refresh Successful</source>
        <translation>Erfolgreich aktualisiert</translation>
    </message>
    <message id="page.select.selectedFile">
        <source>Selected Files %1</source>
        <extracomment>%1 is the number of selected files.</extracomment>
        <translation>Ausgewählte Datei(en) %1</translation>
    </message>
    <message id="page.select.step1">
        <source>Step 1: Select Files</source>
        <translation>Schritt 1: Dateien auswählen</translation>
    </message>
    <message id="page.select.step11">
        <source>Select Files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message id="page.select.step2">
        <source>Step 2: Connect Devices</source>
        <translation>Schritt 2: Geräte verbinden</translation>
    </message>
    <message id="page.select.step21">
        <source>Connect Devices</source>
        <translation>Geräte verbinden</translation>
    </message>
    <message id="page.select.tip2">
        <source>2. Ensure this device and the other device are on the same network</source>
        <translation>2. Stellen Sie sicher, dass sich dieses Gerät und das andere Gerät im selben Netzwerk befinden</translation>
    </message>
    <message id="page.select.tip3">
        <source>3. Enter the pairing code on the receiving device to connect</source>
        <translation>3. Geben Sie den Kopplungscode auf dem Empfangsgerät ein, um die Verbindung herzustellen</translation>
    </message>
    <message id="page.select.tip4">
        <source>Note: Switching to a wired network is recommended for transfer speeds up to 100MB/s</source>
        <translation>Hinweis: Für Übertragungsgeschwindigkeiten von bis zu 100 MB/s empfiehlt sich eine Kabelverbindung</translation>
    </message>
    <message id="page.select.wifiNet">
        <source>WiFi Connection</source>
        <translation>WLAN-Verbindung</translation>
    </message>
    <message id="page.connect.code">
        <source>Enter the pairing code of the other device</source>
        <translation>Geben Sie den Kopplungscode des anderen Geräts ein</translation>
    </message>
    <message id="page.connect.codeEmpty">
        <source>Pairing code cannot be empty</source>
        <translation>Der Kopplungscode darf nicht leer sein</translation>
    </message>
    <message id="page.connect.connectCode">
        <source>Start Receiving</source>
        <translation>Empfang starten</translation>
    </message>
    <message id="page.connect.connectCodeSuccess">
        <source>Connection Successful</source>
        <translation>Verbindung hergestellt</translation>
    </message>
    <message id="page.connect.connectError">
        <source>Connection failed. Please enter the correct pairing code and ensure the devices are on the same network.</source>
        <translation>Verbindung fehlgeschlagen. Bitte geben Sie den richtigen Kopplungscode ein und stellen Sie sicher, dass sich die Geräte im selben Netzwerk befinden.</translation>
    </message>
    <message id="page.connect.connectError2">
        <source>Connection failed. The other device is currently transferring files.</source>
        <translation>Verbindung fehlgeschlagen. Das andere Gerät überträgt gerade Dateien.</translation>
    </message>
    <message id="page.connect.connectNote">
        <source>Previously Connected Devices</source>
        <translation>Zuvor verbundene Geräte</translation>
    </message>
    <message id="page.connect.hintEdit">
        <source>Enter pairing code</source>
        <translation>Kopplungscode eingeben</translation>
    </message>
    <message id="page.connect.noFile">
        <source>No videos available for receiving. Please remind the sending device to select files.</source>
        <translation>Es sind keine Videos zum Empfangen vorhanden. Bitte lassen Sie auf dem Sendegerät Dateien auswählen.</translation>
    </message>
    <message id="page.connect.noteEmpty">
        <source>No connection history yet</source>
        <translation>Noch kein Verbindungsverlauf</translation>
    </message>
    <message id="page.connect.notOwnDeviceCode">
        <source>Do not use your own device's code</source>
        <translation>Verwenden Sie nicht den Kopplungscode Ihres eigenen Geräts</translation>
    </message>
    <message id="page.connect.tip1">
        <source>1. Please install [Orvanta] on the other device (skip if already installed)</source>
        <translation>1. Installieren Sie [Orvanta] auf dem anderen Gerät (überspringen, falls bereits installiert)</translation>
    </message>
    <message id="page.connect.tip2">
        <source>2. Ensure the sending and receiving devices are on the same network</source>
        <translation>2. Stellen Sie sicher, dass sich Sende- und Empfangsgerät im selben Netzwerk befinden</translation>
    </message>
    <message id="page.connect.tip3">
        <source>3. Enter the pairing code from the other device to connect</source>
        <translation>3. Geben Sie den Kopplungscode des anderen Geräts ein, um die Verbindung herzustellen</translation>
    </message>
    <message id="page.received.backHome">
        <source>Return to Home</source>
        <translation>Zur Startseite</translation>
    </message>
    <message id="page.received.backHome2">
        <source>Return to Home (%1)</source>
        <extracomment>%1 is the number of seconds before the screen closes itself.</extracomment>
        <translation>Zur Startseite (%1)</translation>
    </message>
    <message id="page.received.comeToReceived">
        <source>Check Received Records</source>
        <translation>Empfangsverlauf ansehen</translation>
    </message>
    <message id="page.received.deviceNamePrefix">
        <source>Received from</source>
        <extracomment>Followed by the name of the sending device.</extracomment>
        <translation>Empfangen von</translation>
    </message>
    <message id="page.received.disConn">
        <source>Connection lost, please reconnect</source>
        <translation>Verbindung getrennt, bitte erneut verbinden</translation>
    </message>
    <message id="page.received.fail">
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="page.received.finish">
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message id="page.received.idle">
        <source>Ready to Receive</source>
        <translation>Bereit zum Empfangen</translation>
    </message>
    <message id="page.received.reConn">
        <source>Reconnect</source>
        <translation>Erneut verbinden</translation>
    </message>
    <message id="page.received.timePrefix">
        <source>Time Remaining %1</source>
        <extracomment>%1 is the remaining time, built from page.main.hours, page.main.minute and page.main.second.</extracomment>
        <translation>Verbleibende Zeit %1</translation>
    </message>
    <message id="page.received.writing">
        <source>Parsing audio/video files, please wait</source>
        <translation>Audio-/Videodateien werden verarbeitet, bitte warten</translation>
    </message>
    <message id="page.send.cancel">
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message id="page.send.comeToReceived">
        <source>Check Sent Records</source>
        <translation>Sendeverlauf ansehen</translation>
    </message>
    <message id="page.send.countPrefix">
        <source>Total %1 items</source>
        <extracomment>%1 is the number of files being sent.</extracomment>
        <translation>Insgesamt %1 Elemente</translation>
    </message>
    <message id="page.send.deviceNamePrefix">
        <source>Sending to</source>
        <extracomment>Followed by the name of the receiving device.</extracomment>
        <translation>Senden an</translation>
    </message>
    <message id="page.send.idle">
        <source>Ready to Send</source>
        <translation>Bereit zum Senden</translation>
    </message>
    <message id="page.settings.about">
        <source>About Orvanta</source>
        <translation>Über Orvanta</translation>
    </message>
    <message id="page.settings.agreement">
        <source>User Agreement</source>
        <translation>Nutzungsvereinbarung</translation>
    </message>
    <message id="page.settings.autoCloseTransferPage">
        <source>Automatically Close Transfer Page</source>
        <translation>Übertragungsseite automatisch schließen</translation>
    </message>
    <message id="page.settings.file">
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message id="page.settings.kf">
        <source>Contact Support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message id="page.settings.language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="page.settings.other">
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
    <message id="page.settings.privacy">
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message id="page.settings.sdkList">
        <source>SDK Sharing List</source>
        <translation>Liste der SDK-Datenweitergabe</translation>
    </message>
    <message id="page.settings.title">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="page.settings.upgrade">
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message id="page.language.system">
        <source>Follow System</source>
        <translation>Systemsprache verwenden</translation>
    </message>
    <message id="page.about.version">
        <source>Version Number</source>
        <translation>Versionsnummer</translation>
    </message>
    <message id="page.note.info">
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message id="page.note.noNode">
        <source>No records yet</source>
        <translation>Noch keine Einträge</translation>
    </message>
    <message id="page.note.openDir">
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message id="page.note.play">
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message id="page.note.receivedNote">
        <source>Received Records</source>
        <translation>Empfangsverlauf</translation>
    </message>
    <message id="page.note.receivedNote2">
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message id="page.note.save">
        <source>Save to Album</source>
        <translation>Im Album speichern</translation>
    </message>
    <message id="page.note.saveToast">
        <source>Save Successfully</source>
        <translation>Erfolgreich gespeichert</translation>
    </message>
    <message id="page.note.sendNote">
        <source>Sent Records</source>
        <translation>Sendeverlauf</translation>
    </message>
    <message id="page.note.sendNote2">
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message id="page.note.title">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="dlg.alreadyLatestVersion">
        <source>You already have the latest version!</source>
        <translation>Sie verwenden bereits die neueste Version!</translation>
    </message>
    <message id="dlg.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="dlg.deleteCache">
        <source>Delete local files simultaneously</source>
        <translation>Lokale Dateien ebenfalls löschen</translation>
    </message>
    <message id="dlg.delNoteContent">
        <source>Are you sure to delete this record?</source>
        <translation>Möchten Sie diesen Eintrag wirklich löschen?</translation>
    </message>
    <message id="dlg.delNoteTitle">
        <source>Delete Record</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message id="dlg.delSelectContent">
        <source>Are you sure to cancel sending this audio/video?</source>
        <translation>Möchten Sie das Senden dieser Audio-/Videodatei wirklich abbrechen?</translation>
    </message>
    <message id="dlg.delSelectTitle">
        <source>Cancel Sending</source>
        <translation>Senden abbrechen</translation>
    </message>
    <message id="dlg.delTaskContent">
        <source>Are you sure to cancel this task?</source>
        <translation>Möchten Sie diese Aufgabe wirklich abbrechen?</translation>
    </message>
    <message id="dlg.delTaskTitle">
        <source>Cancel Task</source>
        <translation>Aufgabe abbrechen</translation>
    </message>
    <message id="dlg.downingTxt">
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message id="dlg.fileInfoTitle">
        <source>File Information</source>
        <translation>Dateiinformationen</translation>
    </message>
    <message id="dlg.fileName">
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message id="dlg.filePath">
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message id="dlg.fileSize">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="dlg.iKnow">
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message id="dlg.installTxt">
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message id="dlg.overLimit2">
        <source>Insufficient disk space to complete this transfer. Please check your disk usage.</source>
        <translation>Nicht genügend Speicherplatz auf dem Datenträger, um diese Übertragung abzuschließen. Bitte überprüfen Sie die Belegung Ihres Datenträgers.</translation>
    </message>
    <message id="dlg.overLimit3">
        <source>Insufficient storage space to complete this transfer. Please check your storage usage.</source>
        <translation>Nicht genügend Speicherplatz, um diese Übertragung abzuschließen. Bitte überprüfen Sie die Belegung Ihres Speichers.</translation>
    </message>
    <message id="dlg.sure">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="dlg.tips">
        <source>Friendly Reminder</source>
        <translation>Hinweis</translation>
    </message>
    <message id="dlg.tipsContent">
        <source>You still have audio/video files being transferred. Are you sure  to exit?</source>
        <translation>Es werden noch Audio-/Videodateien übertragen. Möchten Sie die App wirklich beenden?</translation>
    </message>
    <message id="dlg.updateNowTxt">
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message id="dlg.updateTipTxt">
        <source>Update Notification</source>
        <translation>Update verfügbar</translation>
    </message>
    <message id="privacy.agree">
        <source>Agree</source>
        <translation>Zustimmen</translation>
    </message>
    <message id="privacy.agreement">
        <source>User Agreement</source>
        <extracomment>A link inside the sentence privacy.subtitle + privacy.agreement + privacy.and + privacy.privacy.</extracomment>
        <translation>Nutzungsvereinbarung</translation>
    </message>
    <message id="privacy.and">
        <source>and</source>
        <extracomment>Joins the two links privacy.agreement and privacy.privacy.</extracomment>
        <translation>und</translation>
    </message>
    <message id="privacy.content">
        <source>1. Upon agreeing to the privacy guidelines, we will collect information such as your MAC address, device serial number (SN), and IP address to identify and bind you as our user.
2. When using certain features, we will request storage permissions to read and write files within the app, ensuring all features function properly. You may decline this permission if you do not wish to use the feature.
3. To facilitate video file transfer and reception, we will request access to read video files and related permissions.
4. Please carefully read the User Service Agreement and Privacy Policy to understand our data collection, usage, and protection measures.</source>
        <translation>1. Nachdem Sie den Hinweisen zum Datenschutz zugestimmt haben, erfassen wir Informationen wie Ihre MAC-Adresse, die Seriennummer (SN) Ihres Geräts und Ihre IP-Adresse, um Sie als unseren Nutzer zu erkennen und Ihrem Konto zuzuordnen.
2. Bei der Nutzung bestimmter Funktionen fordern wir die Speicherberechtigung an, um Dateien innerhalb der App zu lesen und zu schreiben, damit alle Funktionen ordnungsgemäß arbeiten. Wenn Sie die Funktion nicht nutzen möchten, können Sie diese Berechtigung verweigern.
3. Damit Sie Videodateien übertragen und empfangen können, fordern wir den Lesezugriff auf Videodateien und die zugehörigen Berechtigungen an.
4. Bitte lesen Sie die Nutzungsvereinbarung und die Datenschutzerklärung sorgfältig, um zu erfahren, wie wir Daten erfassen, verwenden und schützen.</translation>
    </message>
    <message id="privacy.decline">
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message id="privacy.dlg_title">
        <source>Personal Privacy Protection Guidelines</source>
        <translation>Hinweise zum Datenschutz</translation>
    </message>
    <message id="privacy.ensure_content">
        <source>If you decline the Privacy Policy, we regret that we cannot provide services to you!</source>
        <translation>Wenn Sie die Datenschutzerklärung ablehnen, können wir Ihnen unsere Dienste leider nicht anbieten!</translation>
    </message>
    <message id="privacy.ensure_title">
        <source>You must agree to the Privacy Policy to continue using Orvanta</source>
        <translation>Sie müssen der Datenschutzerklärung zustimmen, um Orvanta weiter zu verwenden</translation>
    </message>
    <message id="privacy.exit">
        <source>Exit App</source>
        <translation>App beenden</translation>
    </message>
    <message id="privacy.privacy">
        <source>Privacy Policy</source>
        <extracomment>A link inside the sentence privacy.subtitle + privacy.agreement + privacy.and + privacy.privacy.</extracomment>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message id="privacy.read">
        <source>View Agreement</source>
        <translation>Vereinbarung ansehen</translation>
    </message>
    <message id="privacy.subtitle">
        <source>Welcome to Orvanta!
Please read and understand carefully</source>
        <extracomment>Introduces the two links that follow it in the same paragraph: privacy.agreement, privacy.and, privacy.privacy.</extracomment>
        <translation>Willkommen bei Orvanta!
Bitte lesen Sie die folgenden Dokumente sorgfältig durch:</translation>
    </message>
    <message id="privacy.title_agreement">
        <source>User Agreement</source>
        <translation>Nutzungsvereinbarung</translation>
    </message>
    <message id="privacy.title_privacy">
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message id="permission.go_setting">
        <source>Go to Set</source>
        <translation>Zu den Einstellungen</translation>
    </message>
    <message id="permission.warn_content">
        <source>It seems you have not enabled the required permissions. Please enable them manually.</source>
        <translation>Die erforderlichen Berechtigungen sind anscheinend nicht aktiviert. Bitte aktivieren Sie sie manuell.</translation>
    </message>
    <message id="permission.warn_hint">
        <source>Friendly Reminder</source>
        <translation>Hinweis</translation>
    </message>
    <message id="login.agreeAgreementTitle">
        <source>Please read and agree to the following terms</source>
        <translation>Bitte lesen Sie die folgenden Bedingungen und stimmen Sie ihnen zu</translation>
    </message>
    <message id="login.installed">
        <source>Please install the WeChat client first</source>
        <translation>Bitte installieren Sie zuerst die WeChat-App</translation>
    </message>
    <message id="login.login">
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message id="login.logoff">
        <source>Deactivate Account</source>
        <translation>Konto deaktivieren</translation>
    </message>
    <message id="login.logoff_hint">
        <source>All account data will be cleared after deactivation. Are you sure you want to proceed?</source>
        <translation>Nach der Deaktivierung werden alle Kontodaten gelöscht. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message id="login.logout">
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message id="login.logout_hint">
        <source>Are you sure  to log out?</source>
        <translation>Möchten Sie sich wirklich abmelden?</translation>
    </message>
    <message id="login.userId">
        <source>User ID:</source>
        <translation>Benutzer-ID:</translation>
    </message>
    <message id="login.welcome">
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message id="assetPicker.accessAllTip">
        <source>The app can only access part of the files. Please go to System Settings and allow the app to access all media files.</source>
        <translation>Die App kann nur auf einen Teil der Dateien zugreifen. Bitte öffnen Sie die Systemeinstellungen und erlauben Sie der App den Zugriff auf alle Mediendateien.</translation>
    </message>
    <message id="assetPicker.accessiblePathName">
        <source>Accessible Files</source>
        <translation>Zugängliche Dateien</translation>
    </message>
    <message id="assetPicker.accessLimitedAssets">
        <source>Continue with Limited Access</source>
        <translation>Mit eingeschränktem Zugriff fortfahren</translation>
    </message>
    <message id="assetPicker.changeAccessibleLimitedAssets">
        <source>Click to update accessible files</source>
        <translation>Tippen, um die zugänglichen Dateien zu ändern</translation>
    </message>
    <message id="assetPicker.confirm">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="assetPicker.emptyList">
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message id="assetPicker.goToSystemSettings">
        <source>Go to System Settings</source>
        <translation>Zu den Systemeinstellungen</translation>
    </message>
    <message id="assetPicker.loadFailed">
        <source>Failed to load</source>
        <translation>Laden fehlgeschlagen</translation>
    </message>
    <message id="assetPicker.sActionSwitchPathLabel">
        <source>Change Path</source>
        <translation>Pfad wechseln</translation>
    </message>
    <message id="assetPicker.select">
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message id="assetPicker.sNameDurationLabel">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="assetPicker.sTypeAudioLabel">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="assetPicker.sTypeImageLabel">
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message id="assetPicker.sTypeOtherLabel">
        <source>Other Media Files</source>
        <translation>Andere Mediendateien</translation>
    </message>
    <message id="assetPicker.sTypeVideoLabel">
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message id="assetPicker.sUnitAssetCountLabel">
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message id="assetPicker.unableToAccessAll">
        <source>Unable to access all files on the device</source>
        <translation>Kein Zugriff auf alle Dateien des Geräts möglich</translation>
    </message>
    <message id="assetPicker.unSupportedAssetType">
        <source>Unsupported file format</source>
        <translation>Nicht unterstütztes Dateiformat</translation>
    </message>
    <message id="assetPicker.viewingLimitedAssetsTip">
        <source>The app can only view accessible files and albums.</source>
        <translation>Die App kann nur zugängliche Dateien und Alben anzeigen.</translation>
    </message>
    <message id="loading.conning">
        <source>Connecting</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message id="loading.loading">
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message id="loading.saving">
        <source>Saving</source>
        <translation>Wird gespeichert</translation>
    </message>
    <message id="loading.wait">
        <source>Waiting</source>
        <translation>Bitte warten</translation>
    </message>
    <message id="toast.fileNoExist">
        <source>File does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message id="assetPicker.sActionSelectHint">
        <source>Tap to select</source>
        <extracomment>Spoken hint of a picker item that can be selected.</extracomment>
        <translation>Zum Auswählen tippen</translation>
    </message>
    <message id="assetPicker.sActionPreviewHint">
        <source>Tap to preview</source>
        <extracomment>Spoken hint of a picker item that opens a preview.</extracomment>
        <translation>Für eine Vorschau tippen</translation>
    </message>
    <message id="assetPicker.sActionPlayHint">
        <source>Tap to play</source>
        <extracomment>Spoken hint of a video that can be played.</extracomment>
        <translation>Zum Abspielen tippen</translation>
    </message>
    <message id="assetPicker.preview">
        <source>Preview</source>
        <extracomment>Title of the picker’s preview button.</extracomment>
        <translation>Vorschau</translation>
    </message>
    <message id="cli.usage">
        <source>Usage:</source>
        <extracomment>Title of the command line's help.</extracomment>
        <translation>Aufruf:</translation>
    </message>
    <message id="cli.usage.send">
        <source>offer audio and video files to a receiver</source>
        <extracomment>Help line of the command line's send command.</extracomment>
        <translation>Audio- und Videodateien einem Empfänger anbieten</translation>
    </message>
    <message id="cli.usage.receive">
        <source>receive the files of the device with this code</source>
        <extracomment>Help line of the command line's receive command.</extracomment>
        <translation>die Dateien des Geräts mit diesem Code empfangen</translation>
    </message>
    <message id="cli.usage.help">
        <source>show this help</source>
        <extracomment>Help line of the command line's --help option.</extracomment>
        <translation>diese Hilfe anzeigen</translation>
    </message>
    <message id="cli.cannotServe">
        <source>Cannot serve on port %1</source>
        <extracomment>%1 is the port number the program could not listen on.</extracomment>
        <translation>Port %1 kann nicht bereitgestellt werden</translation>
    </message>
    <message id="cli.cannotStart">
        <source>Cannot start: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>Start nicht möglich: %1</translation>
    </message>
    <message id="cli.interrupted">
        <source>Stopped. Files not yet complete can be resumed by receiving again.</source>
        <extracomment>Said when the user ends the command line with Ctrl-C.</extracomment>
        <translation>Angehalten. Unvollständige Dateien werden beim erneuten Empfangen fortgesetzt.</translation>
    </message>
    <message id="cli.paused">
        <source>Paused</source>
        <extracomment>Status of a file whose transfer is paused, on the command line.</extracomment>
        <translation>Pausiert</translation>
    </message>
</context>
</TS>
