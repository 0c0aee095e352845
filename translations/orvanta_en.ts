<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="appName">
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message id="code">
        <source>en</source>
        <extracomment>Language code of this table; picks the folder of the localized pictures. Do not translate.</extracomment>
        <translation>en</translation>
    </message>
    <message id="locale">
        <source>English</source>
        <extracomment>The language’s own name, as shown in the language list.</extracomment>
        <translation>English</translation>
    </message>
    <message id="page.main.cardContent">
        <source>You have %1 transfer tasks in progress</source>
        <extracomment>%1 is the number of transfers still running.</extracomment>
        <translation>You have %1 transfer tasks in progress</translation>
    </message>
    <message id="page.main.checkOut">
        <source>Check It Out</source>
        <translation>Check It Out</translation>
    </message>
    <message id="page.main.exitTip">
        <source>Do not exit during transfer</source>
        <translation>Do not exit during transfer</translation>
    </message>
    <message id="page.main.hours">
        <source>%1 hours </source>
        <extracomment>%1 is a number of hours. Joined with page.main.minute and page.main.second into a remaining time, so keep the trailing space where your language separates the parts.</extracomment>
        <translation>%1 hours </translation>
    </message>
    <message id="page.main.minute">
        <source>%1 minutes </source>
        <extracomment>%1 is a number of minutes; see page.main.hours.</extracomment>
        <translation>%1 minutes </translation>
    </message>
    <message id="page.main.noNet">
        <source>Please check your network connection</source>
        <translation>Please check your network connection</translation>
    </message>
    <message id="page.main.receivedVideo">
        <source>Receive Audio/Video</source>
        <translation>Receive Audio/Video</translation>
    </message>
    <message id="page.main.second">
        <source>%1 seconds</source>
        <extracomment>%1 is a number of seconds; see page.main.hours.</extracomment>
        <translation>%1 seconds</translation>
    </message>
    <message id="page.main.sendVideo">
        <source>Send Audio/Video</source>
        <translation>Send Audio/Video</translation>
    </message>
    <message id="page.main.splash">
        <source>Instant Video Transfer</source>
        <translation>Instant Video Transfer</translation>
    </message>
    <message id="page.main.splash2">
        <source>A New Clear and Lossless Experience</source>
        <translation>A New Clear and Lossless Experience</translation>
    </message>
    <message id="page.select.add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="page.select.addVideo">
        <source>Add Audio/Video</source>
        <translation>Add Audio/Video</translation>
    </message>
    <message id="page.select.alreadyImport">
        <source>File already imported, no need to import again</source>
        <translation>File already imported, no need to import again</translation>
    </message>
    <message id="page.select.code">
        <source>This Device's Pairing Code</source>
        <translation>This Device's Pairing Code</translation>
    </message>
    <message id="page.select.copyCode">
        <source>Copy Code</source>
        <translation>Copy Code</translation>
    </message>
    <message id="page.select.copyCodeSuccess">
        <source>Copied to clipboard</source>
        <translation>Copied to clipboard</translation>
    </message>
    <message id="page.select.emptyDsp">
        <source>Drag audio/video files here</source>
        <translation>Drag audio/video files here</translation>
    </message>
    <message id="page.select.fileInfo">
        <source>Size %1  Format %2</source>
        <extracomment>%1 is the file size (such as 1.2 GB), %2 its format (such as mp4).</extracomment>
        <translation>Size %1  Format %2</translation>
    </message>
    <message id="page.select.fileInfoReceived">
        <source>Size %1  Format %2  Received on %3</source>
        <extracomment>%1 is the file size, %2 its format, %3 the date and time it was received.</extracomment>
        <translation>Size %1  Format %2  Received on %3</translation>
    </message>
    <message id="page.select.fileInfoSend">
        <source>Size %1  Format %2  Sent on %3</source>
        <extracomment>%1 is the file size, %2 its format, %3 the date and time it was sent.</extracomment>
        <translation>Size %1  Format %2  Sent on %3</translation>
    </message>
    <message id="page.select.noSupportToast">
        <source>%1 file formats are unsupported, please reselect</source>
        <extracomment>%1 is the number of files whose format cannot be sent.</extracomment>
        <translation>%1 file formats are unsupported, please reselect</translation>
    </message>
    <message id="page.select.onlineNet">
        <source>Wired Connection</source>
        <translation>Wired Connection</translation>
    </message>
    <message id="page.select.openFileFail">
        <source>Failed to open file</source>
        <translation>Failed to open file</translation>
    </message>
    <message id="page.select.refreshSuccess">
        <source>Refresh Successful</source>
        <translation>Refresh Successful</translation>
    </message>
    <message id="page.select.selectedFile">
        <source>Selected Files %1</source>
        <extracomment>%1 is the number of selected files.</extracomment>
        <translation>Selected Files %1</translation>
    </message>
    <message id="page.select.step1">
        <source>Step 1: Select Files</source>
        <translation>Step 1: Select Files</translation>
    </message>
    <message id="page.select.step11">
        <source>Select Files</source>
        <translation>Select Files</translation>
    </message>
    <message id="page.select.step2">
        <source>Step 2: Connect Devices</source>
        <translation>Step 2: Connect Devices</translation>
    </message>
    <message id="page.select.step21">
        <source>Connect Devices</source>
        <translation>Connect Devices</translation>
    </message>
    <message id="page.select.tip2">
        <source>2. Ensure this device and the other device are on the same network</source>
        <translation>2. Ensure this device and the other device are on the same network</translation>
    </message>
    <message id="page.select.tip3">
        <source>3. Enter the pairing code on the receiving device to connect</source>
        <translation>3. Enter the pairing code on the receiving device to connect</translation>
    </message>
    <message id="page.select.tip4">
        <source>Note: Switching to a wired network is recommended for transfer speeds up to 100MB/s</source>
        <translation>Note: Switching to a wired network is recommended for transfer speeds up to 100MB/s</translation>
    </message>
    <message id="page.select.wifiNet">
        <source>WiFi Connection</source>
        <translation>WiFi Connection</translation>
    </message>
    <message id="page.connect.code">
        <source>Enter the pairing code of the other device</source>
        <translation>Enter the pairing code of the other device</translation>
    </message>
    <message id="page.connect.codeEmpty">
        <source>Pairing code cannot be empty</source>
        <translation>Pairing code cannot be empty</translation>
    </message>
    <message id="page.connect.connectCode">
        <source>Start Receiving</source>
        <translation>Start Receiving</translation>
    </message>
    <message id="page.connect.connectCodeSuccess">
        <source>Connection Successful</source>
        <translation>Connection Successful</translation>
    </message>
    <message id="page.connect.connectError">
        <source>Connection failed. Please enter the correct pairing code and ensure the devices are on the same network.</source>
        <translation>Connection failed. Please enter the correct pairing code and ensure the devices are on the same network.</translation>
    </message>
    <message id="page.connect.connectError2">
        <source>Connection failed. The other device is currently transferring files.</source>
        <translation>Connection failed. The other device is currently transferring files.</translation>
    </message>
    <message id="page.connect.connectNote">
        <source>Previously Connected Devices</source>
        <translation>Previously Connected Devices</translation>
    </message>
    <message id="page.connect.hintEdit">
        <source>Enter pairing code</source>
        <translation>Enter pairing code</translation>
    </message>
    <message id="page.connect.noFile">
        <source>No videos available for receiving. Please remind the sending device to select files.</source>
        <translation>No videos available for receiving. Please remind the sending device to select files.</translation>
    </message>
    <message id="page.connect.noteEmpty">
        <source>No connection history yet</source>
        <translation>No connection history yet</translation>
    </message>
    <message id="page.connect.notOwnDeviceCode">
        <source>Do not use your own device's code</source>
        <translation>Do not use your own device's code</translation>
    </message>
    <message id="page.connect.tip1">
        <source>1. Please install [Orvanta] on the other device (skip if already installed)</source>
        <translation>1. Please install [Orvanta] on the other device (skip if already installed)</translation>
    </message>
    <message id="page.connect.tip2">
        <source>2. Ensure the sending and receiving devices are on the same network</source>
        <translation>2. Ensure the sending and receiving devices are on the same network</translation>
    </message>
    <message id="page.connect.tip3">
        <source>3. Enter the pairing code from the other device to connect</source>
        <translation>3. Enter the pairing code from the other device to connect</translation>
    </message>
    <message id="page.received.backHome">
        <source>Return to Home</source>
        <translation>Return to Home</translation>
    </message>
    <message id="page.received.backHome2">
        <source>Return to Home (%1)</source>
        <extracomment>%1 is the number of seconds before the screen closes itself.</extracomment>
        <translation>Return to Home (%1)</translation>
    </message>
    <message id="page.received.comeToReceived">
        <source>Check Received Records</source>
        <translation>Check Received Records</translation>
    </message>
    <message id="page.received.deviceNamePrefix">
        <source>Received from</source>
        <extracomment>Followed by the name of the sending device.</extracomment>
        <translation>Received from</translation>
    </message>
    <message id="page.received.disConn">
        <source>Connection lost, please reconnect</source>
        <translation>Connection lost, please reconnect</translation>
    </message>
    <message id="page.received.fail">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="page.received.finish">
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message id="page.received.idle">
        <source>Ready to Receive</source>
        <translation>Ready to Receive</translation>
    </message>
    <message id="page.received.reConn">
        <source>Reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message id="page.received.timePrefix">
        <source>Time Remaining %1</source>
        <extracomment>%1 is the remaining time, built from page.main.hours, page.main.minute and page.main.second.</extracomment>
        <translation>Time Remaining %1</translation>
    </message>
    <message id="page.received.writing">
        <source>Parsing audio/video files, please wait</source>
        <translation>Parsing audio/video files, please wait</translation>
    </message>
    <message id="page.send.cancel">
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="page.send.comeToReceived">
        <source>Check Sent Records</source>
        <translation>Check Sent Records</translation>
    </message>
    <message id="page.send.countPrefix">
        <source>Total %1 items</source>
        <extracomment>%1 is the number of files being sent.</extracomment>
        <translation>Total %1 items</translation>
    </message>
    <message id="page.send.deviceNamePrefix">
        <source>Sending to</source>
        <extracomment>Followed by the name of the receiving device.</extracomment>
        <translation>Sending to</translation>
    </message>
    <message id="page.send.idle">
        <source>Ready to Send</source>
        <translation>Ready to Send</translation>
    </message>
    <message id="page.settings.about">
        <source>About Orvanta</source>
        <translation>About Orvanta</translation>
    </message>
    <message id="page.settings.agreement">
        <source>User Agreement</source>
        <translation>User Agreement</translation>
    </message>
    <message id="page.settings.autoCloseTransferPage">
        <source>Automatically Close Transfer Page</source>
        <translation>Automatically Close Transfer Page</translation>
    </message>
    <message id="page.settings.file">
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message id="page.settings.kf">
        <source>Contact Support</source>
        <translation>Contact Support</translation>
    </message>
    <message id="page.settings.language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="page.settings.other">
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message id="page.settings.privacy">
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message id="page.settings.sdkList">
        <source>SDK Sharing List</source>
        <translation>SDK Sharing List</translation>
    </message>
    <message id="page.settings.title">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="page.settings.upgrade">
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
    <message id="page.language.system">
        <source>Follow System</source>
        <translation>Follow System</translation>
    </message>
    <message id="page.about.version">
        <source>Version Number</source>
        <translation>Version Number</translation>
    </message>
    <message id="page.note.info">
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message id="page.note.noNode">
        <source>No records yet</source>
        <translation>No records yet</translation>
    </message>
    <message id="page.note.openDir">
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message id="page.note.play">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="page.note.receivedNote">
        <source>Received Records</source>
        <translation>Received Records</translation>
    </message>
    <message id="page.note.receivedNote2">
        <source>Received</source>
        <translation>Received</translation>
    </message>
    <message id="page.note.save">
        <source>Save to Album</source>
        <translation>Save to Album</translation>
    </message>
    <message id="page.note.saveToast">
        <source>Save Successfully</source>
        <translation>Save Successfully</translation>
    </message>
    <message id="page.note.sendNote">
        <source>Sent Records</source>
        <translation>Sent Records</translation>
    </message>
    <message id="page.note.sendNote2">
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message id="page.note.title">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="dlg.alreadyLatestVersion">
        <source>You already have the latest version!</source>
        <translation>You already have the latest version!</translation>
    </message>
    <message id="dlg.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="dlg.deleteCache">
        <source>Delete local files simultaneously</source>
        <translation>Delete local files simultaneously</translation>
    </message>
    <message id="dlg.delNoteContent">
        <source>Are you sure to delete this record?</source>
        <translation>Are you sure to delete this record?</translation>
    </message>
    <message id="dlg.delNoteTitle">
        <source>Delete Record</source>
        <translation>Delete Record</translation>
    </message>
    <message id="dlg.delSelectContent">
        <source>Are you sure to cancel sending this audio/video?</source>
        <translation>Are you sure to cancel sending this audio/video?</translation>
    </message>
    <message id="dlg.delSelectTitle">
        <source>Cancel Sending</source>
        <translation>Cancel Sending</translation>
    </message>
    <message id="dlg.delTaskContent">
        <source>Are you sure to cancel this task?</source>
        <translation>Are you sure to cancel this task?</translation>
    </message>
    <message id="dlg.delTaskTitle">
        <source>Cancel Task</source>
        <translation>Cancel Task</translation>
    </message>
    <message id="dlg.downingTxt">
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message id="dlg.fileInfoTitle">
        <source>File Information</source>
        <translation>File Information</translation>
    </message>
    <message id="dlg.fileName">
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message id="dlg.filePath">
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message id="dlg.fileSize">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="dlg.iKnow">
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message id="dlg.installTxt">
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message id="dlg.overLimit2">
        <source>Insufficient disk space to complete this transfer. Please check your disk usage.</source>
        <translation>Insufficient disk space to complete this transfer. Please check your disk usage.</translation>
    </message>
    <message id="dlg.overLimit3">
        <source>Insufficient storage space to complete this transfer. Please check your storage usage.</source>
        <translation>Insufficient storage space to complete this transfer. Please check your storage usage.</translation>
    </message>
    <message id="dlg.sure">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="dlg.tips">
        <source>Friendly Reminder</source>
        <translation>Friendly Reminder</translation>
    </message>
    <message id="dlg.tipsContent">
        <source>You still have audio/video files being transferred. Are you sure  to exit?</source>
        <translation>You still have audio/video files being transferred. Are you sure  to exit?</translation>
    </message>
    <message id="dlg.updateNowTxt">
        <source>Update Now</source>
        <translation>Update Now</translation>
    </message>
    <message id="dlg.updateTipTxt">
        <source>Update Notification</source>
        <translation>Update Notification</translation>
    </message>
    <message id="privacy.agree">
        <source>Agree</source>
        <translation>Agree</translation>
    </message>
    <message id="privacy.agreement">
        <source>User Agreement</source>
        <extracomment>A link inside the sentence privacy.subtitle + privacy.agreement + privacy.and + privacy.privacy.</extracomment>
        <translation>User Agreement</translation>
    </message>
    <message id="privacy.and">
        <source>and</source>
        <extracomment>Joins the two links privacy.agreement and privacy.privacy.</extracomment>
        <translation>and</translation>
    </message>
    <message id="privacy.content">
        <source>1. Upon agreeing to the privacy guidelines, we will collect information such as your MAC address, device serial number (SN), and IP address to identify and bind you as our user.
2. When using certain features, we will request storage permissions to read and write files within the app, ensuring all features function properly. You may decline this permission if you do not wish to use the feature.
3. To facilitate video file transfer and reception, we will request access to read video files and related permissions.
4. Please carefully read the User Service Agreement and Privacy Policy to understand our data collection, usage, and protection measures.</source>
        <translation>1. Upon agreeing to the privacy guidelines, we will collect information such as your MAC address, device serial number (SN), and IP address to identify and bind you as our user.
2. When using certain features, we will request storage permissions to read and write files within the app, ensuring all features function properly. You may decline this permission if you do not wish to use the feature.
3. To facilitate video file transfer and reception, we will request access to read video files and related permissions.
4. Please carefully read the User Service Agreement and Privacy Policy to understand our data collection, usage, and protection measures.</translation>
    </message>
    <message id="privacy.decline">
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
    <message id="privacy.dlg_title">
        <source>Personal Privacy Protection Guidelines</source>
        <translation>Personal Privacy Protection Guidelines</translation>
    </message>
    <message id="privacy.ensure_content">
        <source>If you decline the Privacy Policy, we regret that we cannot provide services to you!</source>
        <translation>If you decline the Privacy Policy, we regret that we cannot provide services to you!</translation>
    </message>
    <message id="privacy.ensure_title">
        <source>You must agree to the Privacy Policy to continue using Orvanta</source>
        <translation>You must agree to the Privacy Policy to continue using Orvanta</translation>
    </message>
    <message id="privacy.exit">
        <source>Exit App</source>
        <translation>Exit App</translation>
    </message>
    <message id="privacy.privacy">
        <source>Privacy Policy</source>
        <extracomment>A link inside the sentence privacy.subtitle + privacy.agreement + privacy.and + privacy.privacy.</extracomment>
        <translation>Privacy Policy</translation>
    </message>
    <message id="privacy.read">
        <source>View Agreement</source>
        <translation>View Agreement</translation>
    </message>
    <message id="privacy.subtitle">
        <source>Welcome to Orvanta!
Please read and understand carefully</source>
        <extracomment>Introduces the two links that follow it in the same paragraph: privacy.agreement, privacy.and, privacy.privacy.</extracomment>
        <translation>Welcome to Orvanta!
Please read and understand carefully</translation>
    </message>
    <message id="privacy.title_agreement">
        <source>User Agreement</source>
        <translation>User Agreement</translation>
    </message>
    <message id="privacy.title_privacy">
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message id="permission.go_setting">
        <source>Go to Set</source>
        <translation>Go to Set</translation>
    </message>
    <message id="permission.warn_content">
        <source>It seems you have not enabled the required permissions. Please enable them manually.</source>
        <translation>It seems you have not enabled the required permissions. Please enable them manually.</translation>
    </message>
    <message id="permission.warn_hint">
        <source>Friendly Reminder</source>
        <translation>Friendly Reminder</translation>
    </message>
    <message id="login.agreeAgreementTitle">
        <source>Please read and agree to the following terms</source>
        <translation>Please read and agree to the following terms</translation>
    </message>
    <message id="login.installed">
        <source>Please install the WeChat client first</source>
        <translation>Please install the WeChat client first</translation>
    </message>
    <message id="login.login">
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message id="login.logoff">
        <source>Deactivate Account</source>
        <translation>Deactivate Account</translation>
    </message>
    <message id="login.logoff_hint">
        <source>All account data will be cleared after deactivation. Are you sure you want to proceed?</source>
        <translation>All account data will be cleared after deactivation. Are you sure you want to proceed?</translation>
    </message>
    <message id="login.logout">
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message id="login.logout_hint">
        <source>Are you sure  to log out?</source>
        <translation>Are you sure  to log out?</translation>
    </message>
    <message id="login.userId">
        <source>User ID:</source>
        <translation>User ID:</translation>
    </message>
    <message id="login.welcome">
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message id="assetPicker.accessAllTip">
        <source>The app can only access part of the files. Please go to System Settings and allow the app to access all media files.</source>
        <translation>The app can only access part of the files. Please go to System Settings and allow the app to access all media files.</translation>
    </message>
    <message id="assetPicker.accessiblePathName">
        <source>Accessible Files</source>
        <translation>Accessible Files</translation>
    </message>
    <message id="assetPicker.accessLimitedAssets">
        <source>Continue with Limited Access</source>
        <translation>Continue with Limited Access</translation>
    </message>
    <message id="assetPicker.changeAccessibleLimitedAssets">
        <source>Click to update accessible files</source>
        <translation>Click to update accessible files</translation>
    </message>
    <message id="assetPicker.confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="assetPicker.emptyList">
        <source>Clear List</source>
        <translation>Clear List</translation>
    </message>
    <message id="assetPicker.goToSystemSettings">
        <source>Go to System Settings</source>
        <translation>Go to System Settings</translation>
    </message>
    <message id="assetPicker.loadFailed">
        <source>Failed to load</source>
        <translation>Failed to load</translation>
    </message>
    <message id="assetPicker.sActionSwitchPathLabel">
        <source>Change Path</source>
        <translation>Change Path</translation>
    </message>
    <message id="assetPicker.select">
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message id="assetPicker.sNameDurationLabel">
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message id="assetPicker.sTypeAudioLabel">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="assetPicker.sTypeImageLabel">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="assetPicker.sTypeOtherLabel">
        <source>Other Media Files</source>
        <translation>Other Media Files</translation>
    </message>
    <message id="assetPicker.sTypeVideoLabel">
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message id="assetPicker.sUnitAssetCountLabel">
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message id="assetPicker.unableToAccessAll">
        <source>Unable to access all files on the device</source>
        <translation>Unable to access all files on the device</translation>
    </message>
    <message id="assetPicker.unSupportedAssetType">
        <source>Unsupported file format</source>
        <translation>Unsupported file format</translation>
    </message>
    <message id="assetPicker.viewingLimitedAssetsTip">
        <source>The app can only view accessible files and albums.</source>
        <translation>The app can only view accessible files and albums.</translation>
    </message>
    <message id="loading.conning">
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message id="loading.loading">
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message id="loading.saving">
        <source>Saving</source>
        <translation>Saving</translation>
    </message>
    <message id="loading.wait">
        <source>Waiting</source>
        <translation>Waiting</translation>
    </message>
    <message id="toast.fileNoExist">
        <source>File does not exist</source>
        <translation>File does not exist</translation>
    </message>
    <message id="assetPicker.sActionSelectHint">
        <source>Tap to select</source>
        <extracomment>Spoken hint of a picker item that can be selected.</extracomment>
        <translation>Tap to select</translation>
    </message>
    <message id="assetPicker.sActionPreviewHint">
        <source>Tap to preview</source>
        <extracomment>Spoken hint of a picker item that opens a preview.</extracomment>
        <translation>Tap to preview</translation>
    </message>
    <message id="assetPicker.sActionPlayHint">
        <source>Tap to play</source>
        <extracomment>Spoken hint of a video that can be played.</extracomment>
        <translation>Tap to play</translation>
    </message>
    <message id="assetPicker.preview">
        <source>Preview</source>
        <extracomment>Title of the picker’s preview button.</extracomment>
        <translation>Preview</translation>
    </message>
    <message id="cli.usage">
        <source>Usage:</source>
        <extracomment>Title of the command line's help.</extracomment>
        <translation>Usage:</translation>
    </message>
    <message id="cli.usage.send">
        <source>offer audio and video files to a receiver</source>
        <extracomment>Help line of the command line's send command.</extracomment>
        <translation>offer audio and video files to a receiver</translation>
    </message>
    <message id="cli.usage.receive">
        <source>receive the files of the device with this code</source>
        <extracomment>Help line of the command line's receive command.</extracomment>
        <translation>receive the files of the device with this code</translation>
    </message>
    <message id="cli.usage.help">
        <source>show this help</source>
        <extracomment>Help line of the command line's --help option.</extracomment>
        <translation>show this help</translation>
    </message>
    <message id="cli.cannotServe">
        <source>Cannot serve on port %1</source>
        <extracomment>%1 is the port number the program could not listen on.</extracomment>
        <translation>Cannot serve on port %1</translation>
    </message>
    <message id="cli.cannotStart">
        <source>Cannot start: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>Cannot start: %1</translation>
    </message>
    <message id="cli.interrupted">
        <source>Stopped. Files not yet complete can be resumed by receiving again.</source>
        <extracomment>Said when the user ends the command line with Ctrl-C.</extracomment>
        <translation>Stopped. Files not yet complete can be resumed by receiving again.</translation>
    </message>
    <message id="cli.paused">
        <source>Paused</source>
        <extracomment>Status of a file whose transfer is paused, on the command line.</extracomment>
        <translation>Paused</translation>
    </message>
</context>
</TS>
