<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="appName">
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message id="code">
        <source>en</source>
        <extracomment>Language code of this table; picks the folder of the localized pictures. Do not translate.</extracomment>
        <translation>zh</translation>
    </message>
    <message id="locale">
        <source>English</source>
        <extracomment>The language’s own name, as shown in the language list.</extracomment>
        <translation>简体中文</translation>
    </message>
    <message id="page.main.cardContent">
        <source>You have %1 transfer tasks in progress</source>
        <extracomment>%1 is the number of transfers still running.</extracomment>
        <translation>您有%1个传输任务正在进行中</translation>
    </message>
    <message id="page.main.checkOut">
        <source>Check It Out</source>
        <translation>去查看</translation>
    </message>
    <message id="page.main.exitTip">
        <source>Do not exit during transfer</source>
        <translation>传输过程中请不要退出</translation>
    </message>
    <message id="page.main.hours">
        <source>%1 hours </source>
        <extracomment>%1 is a number of hours. Joined with page.main.minute and page.main.second into a remaining time, so keep the trailing space where your language separates the parts.</extracomment>
        <translation>%1 小时 </translation>
    </message>
    <message id="page.main.minute">
        <source>%1 minutes </source>
        <extracomment>%1 is a number of minutes; see page.main.hours.</extracomment>
        <translation>%1 分钟 </translation>
    </message>
    <message id="page.main.noNet">
        <source>Please check your network connection</source>
        <translation>请确认网络连接</translation>
    </message>
    <message id="page.main.receivedVideo">
        <source>Receive Audio/Video</source>
        <translation>接收音视频</translation>
    </message>
    <message id="page.main.second">
        <source>%1 seconds</source>
        <extracomment>%1 is a number of seconds; see page.main.hours.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message id="page.main.sendVideo">
        <source>Send Audio/Video</source>
        <translation>发送音视频</translation>
    </message>
    <message id="page.main.splash">
        <source>Instant Video Transfer</source>
        <translation>视频秒传</translation>
    </message>
    <message id="page.main.splash2">
        <source>A New Clear and Lossless Experience</source>
        <translation>清晰无损新体验</translation>
    </message>
    <message id="page.select.add">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="page.select.addVideo">
        <source>Add Audio/Video</source>
        <translation>添加音视频</translation>
    </message>
    <message id="page.select.alreadyImport">
        <source>File already imported, no need to import again</source>
        <translation>文件已导入，无需重复导入</translation>
    </message>
    <message id="page.select.code">
        <source>This Device's Pairing Code</source>
        <translation>本设备识别码</translation>
    </message>
    <message id="page.select.copyCode">
        <source>Copy Code</source>
        <translation>复制识别码</translation>
    </message>
    <message id="page.select.copyCodeSuccess">
        <source>Copied to clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message id="page.select.emptyDsp">
        <source>Drag audio/video files here</source>
        <translation>拖拽音视频文件到这里</translation>
    </message>
    <message id="page.select.fileInfo">
        <source>Size %1  Format %2</source>
        <extracomment>%1 is the file size (such as 1.2 GB), %2 its format (such as mp4).</extracomment>
        <translation>大小 %1  格式 %2</translation>
    </message>
    <message id="page.select.fileInfoReceived">
        <source>Size %1  Format %2  Received on %3</source>
        <extracomment>%1 is the file size, %2 its format, %3 the date and time it was received.</extracomment>
        <translation>大小 %1  格式 %2   接收时间 %3</translation>
    </message>
    <message id="page.select.fileInfoSend">
        <source>Size %1  Format %2  Sent on %3</source>
        <extracomment>%1 is the file size, %2 its format, %3 the date and time it was sent.</extracomment>
        <translation>大小 %1  格式 %2  发送时间 %3</translation>
    </message>
    <message id="page.select.noSupportToast">
        <source>%1 file formats are unsupported, please reselect</source>
        <extracomment>%1 is the number of files whose format cannot be sent.</extracomment>
        <translation>%1个文件格式不支持，请重新选择</translation>
    </message>
    <message id="page.select.onlineNet">
        <source>Wired Connection</source>
        <translation>有线连接</translation>
    </message>
    <message id="page.select.openFileFail">
        <source>Failed to open file</source>
        <translation>打开文件失败</translation>
    </message>
    <message id="page.select.refreshSuccess">
        <source>Refresh Successful</source>
        <translation>刷新成功</translation>
    </message>
    <message id="page.select.selectedFile">
        <source>Selected Files %1</source>
        <extracomment>%1 is the number of selected files.</extracomment>
        <translation>已选文件 %1</translation>
    </message>
    <message id="page.select.step1">
        <source>Step 1: Select Files</source>
        <translation>第1步: 选择文件</translation>
    </message>
    <message id="page.select.step11">
        <source>Select Files</source>
        <translation>选择文件</translation>
    </message>
    <message id="page.select.step2">
        <source>Step 2: Connect Devices</source>
        <translation>第2步: 连接设备</translation>
    </message>
    <message id="page.select.step21">
        <source>Connect Devices</source>
        <translation>连接设备</translation>
    </message>
    <message id="page.select.tip2">
        <source>2. Ensure this device and the other device are on the same network</source>
        <translation>2、请确保本设备与另一台设备在同一个网络</translation>
    </message>
    <message id="page.select.tip3">
        <source>3. Enter the pairing code on the receiving device to connect</source>
        <translation>3、在接收的设备上输入识别码来建立连接</translation>
    </message>
    <message id="page.select.tip4">
        <source>Note: Switching to a wired network is recommended for transfer speeds up to 100MB/s</source>
        <translation>注：建议切换至有线网络，传输速度可高达100MB/s</translation>
    </message>
    <message id="page.select.wifiNet">
        <source>WiFi Connection</source>
        <translation>WIFI连接</translation>
    </message>
    <message id="page.connect.code">
        <source>Enter the pairing code of the other device</source>
        <translation>请输入另一台设备的识别码</translation>
    </message>
    <message id="page.connect.codeEmpty">
        <source>Pairing code cannot be empty</source>
        <translation>识别码不能为空</translation>
    </message>
    <message id="page.connect.connectCode">
        <source>Start Receiving</source>
        <translation>开始接收</translation>
    </message>
    <message id="page.connect.connectCodeSuccess">
        <source>Connection Successful</source>
        <translation>连接成功</translation>
    </message>
    <message id="page.connect.connectError">
        <source>Connection failed. Please enter the correct pairing code and ensure the devices are on the same network.</source>
        <translation>连接失败。请输入正确的识别码，并确保与另一台设备在同一个网络。</translation>
    </message>
    <message id="page.connect.connectError2">
        <source>Connection failed. The other device is currently transferring files.</source>
        <translation>连接失败。对方正在传输，无法连接。</translation>
    </message>
    <message id="page.connect.connectNote">
        <source>Previously Connected Devices</source>
        <translation>历史连接设备</translation>
    </message>
    <message id="page.connect.hintEdit">
        <source>Enter pairing code</source>
        <translation>请输入识别码</translation>
    </message>
    <message id="page.connect.noFile">
        <source>No videos available for receiving. Please remind the sending device to select files.</source>
        <translation>没有视频可以接收，请提醒发送设备选择音视频</translation>
    </message>
    <message id="page.connect.noteEmpty">
        <source>No connection history yet</source>
        <translation>还没有历史连接设备</translation>
    </message>
    <message id="page.connect.notOwnDeviceCode">
        <source>Do not use your own device's code</source>
        <translation>请勿使用自己的设备码</translation>
    </message>
    <message id="page.connect.tip1">
        <source>1. Please install [Orvanta] on the other device (skip if already installed)</source>
        <translation>1、请在另一台设备上安装[Orvanta]（已安装请忽略）</translation>
    </message>
    <message id="page.connect.tip2">
        <source>2. Ensure the sending and receiving devices are on the same network</source>
        <translation>2、请确保发送与接收的设备连接在同一个网络</translation>
    </message>
    <message id="page.connect.tip3">
        <source>3. Enter the pairing code from the other device to connect</source>
        <translation>3、输入另外一台设备上的识别码来建立连接</translation>
    </message>
    <message id="page.received.backHome">
        <source>Return to Home</source>
        <translation>返回首页</translation>
    </message>
    <message id="page.received.backHome2">
        <source>Return to Home (%1)</source>
        <extracomment>%1 is the number of seconds before the screen closes itself.</extracomment>
        <translation>返回首页 (%1)</translation>
    </message>
    <message id="page.received.comeToReceived">
        <source>Check Received Records</source>
        <translation>查看接收记录</translation>
    </message>
    <message id="page.received.deviceNamePrefix">
        <source>Received from</source>
        <extracomment>Followed by the name of the sending device.</extracomment>
        <translation>接收自</translation>
    </message>
    <message id="page.received.disConn">
        <source>Connection lost, please reconnect</source>
        <translation>已断开连接，请重新连接</translation>
    </message>
    <message id="page.received.fail">
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message id="page.received.finish">
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message id="page.received.idle">
        <source>Ready to Receive</source>
        <translation>待接收</translation>
    </message>
    <message id="page.received.reConn">
        <source>Reconnect</source>
        <translation>重新连接</translation>
    </message>
    <message id="page.received.timePrefix">
        <source>Time Remaining %1</source>
        <extracomment>%1 is the remaining time, built from page.main.hours, page.main.minute and page.main.second.</extracomment>
        <translation>剩余时间 %1</translation>
    </message>
    <message id="page.received.writing">
        <source>Parsing audio/video files, please wait</source>
        <translation>正在解析音视频，请耐心等待</translation>
    </message>
    <message id="page.send.cancel">
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message id="page.send.comeToReceived">
        <source>Check Sent Records</source>
        <translation>查看发送记录</translation>
    </message>
    <message id="page.send.countPrefix">
        <source>Total %1 items</source>
        <extracomment>%1 is the number of files being sent.</extracomment>
        <translation>共%1项</translation>
    </message>
    <message id="page.send.deviceNamePrefix">
        <source>Sending to</source>
        <extracomment>Followed by the name of the receiving device.</extracomment>
        <translation>发送至</translation>
    </message>
    <message id="page.send.idle">
        <source>Ready to Send</source>
        <translation>待发送</translation>
    </message>
    <message id="page.settings.about">
        <source>About Orvanta</source>
        <translation>关于Orvanta</translation>
    </message>
    <message id="page.settings.agreement">
        <source>User Agreement</source>
        <translation>用户协议</translation>
    </message>
    <message id="page.settings.autoCloseTransferPage">
        <source>Automatically Close Transfer Page</source>
        <translation>自动关闭传输页面</translation>
    </message>
    <message id="page.settings.file">
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message id="page.settings.kf">
        <source>Contact Support</source>
        <translation>联系客服</translation>
    </message>
    <message id="page.settings.language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="page.settings.other">
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message id="page.settings.privacy">
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message id="page.settings.sdkList">
        <source>SDK Sharing List</source>
        <translation>SDK共享清单</translation>
    </message>
    <message id="page.settings.title">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="page.settings.upgrade">
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message id="page.language.system">
        <source>Follow System</source>
        <translation>跟随系统</translation>
    </message>
    <message id="page.about.version">
        <source>Version Number</source>
        <translation>版本号</translation>
    </message>
    <message id="page.note.info">
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message id="page.note.noNode">
        <source>No records yet</source>
        <translation>还没有记录哦</translation>
    </message>
    <message id="page.note.openDir">
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message id="page.note.play">
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message id="page.note.receivedNote">
        <source>Received Records</source>
        <translation>接收记录</translation>
    </message>
    <message id="page.note.receivedNote2">
        <source>Received</source>
        <translation>接收</translation>
    </message>
    <message id="page.note.save">
        <source>Save to Album</source>
        <translation>保存相册</translation>
    </message>
    <message id="page.note.saveToast">
        <source>Save Successfully</source>
        <translation>保存成功</translation>
    </message>
    <message id="page.note.sendNote">
        <source>Sent Records</source>
        <translation>发送记录</translation>
    </message>
    <message id="page.note.sendNote2">
        <source>Sent</source>
        <translation>发送</translation>
    </message>
    <message id="page.note.title">
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message id="dlg.alreadyLatestVersion">
        <source>You already have the latest version!</source>
        <translation>已经是最新版本!</translation>
    </message>
    <message id="dlg.cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="dlg.deleteCache">
        <source>Delete local files simultaneously</source>
        <translation>同时删除本地文件</translation>
    </message>
    <message id="dlg.delNoteContent">
        <source>Are you sure to delete this record?</source>
        <translation>确定要删除此记录吗？</translation>
    </message>
    <message id="dlg.delNoteTitle">
        <source>Delete Record</source>
        <translation>删除记录</translation>
    </message>
    <message id="dlg.delSelectContent">
        <source>Are you sure to cancel sending this audio/video?</source>
        <translation>确定要取消发送此音视频吗？</translation>
    </message>
    <message id="dlg.delSelectTitle">
        <source>Cancel Sending</source>
        <translation>取消发送</translation>
    </message>
    <message id="dlg.delTaskContent">
        <source>Are you sure to cancel this task?</source>
        <translation>确定要取消此任务吗？</translation>
    </message>
    <message id="dlg.delTaskTitle">
        <source>Cancel Task</source>
        <translation>取消任务</translation>
    </message>
    <message id="dlg.downingTxt">
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message id="dlg.fileInfoTitle">
        <source>File Information</source>
        <translation>文件信息</translation>
    </message>
    <message id="dlg.fileName">
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message id="dlg.filePath">
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message id="dlg.fileSize">
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message id="dlg.iKnow">
        <source>Got it</source>
        <translation>我知道了</translation>
    </message>
    <message id="dlg.installTxt">
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message id="dlg.overLimit2">
        <source>Insufficient disk space to complete this transfer. Please check your disk usage.</source>
        <translation>您的磁盘空间不足，无法完成本次传输。请检查您的磁盘使用情况</translation>
    </message>
    <message id="dlg.overLimit3">
        <source>Insufficient storage space to complete this transfer. Please check your storage usage.</source>
        <translation>您的存储空间不足，无法完成本次传输。请检查您的存储使用情况</translation>
    </message>
    <message id="dlg.sure">
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message id="dlg.tips">
        <source>Friendly Reminder</source>
        <translation>温馨提示</translation>
    </message>
    <message id="dlg.tipsContent">
        <source>You still have audio/video files being transferred. Are you sure  to exit?</source>
        <translation>您还有音视频正在传输，确定要退出吗？</translation>
    </message>
    <message id="dlg.updateNowTxt">
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message id="dlg.updateTipTxt">
        <source>Update Notification</source>
        <translation>更新提示</translation>
    </message>
    <message id="privacy.agree">
        <source>Agree</source>
        <translation>同意</translation>
    </message>
    <message id="privacy.agreement">
        <source>User Agreement</source>
        <extracomment>A link inside the sentence privacy.subtitle + privacy.agreement + privacy.and + privacy.privacy.</extracomment>
        <translation>《用户协议》</translation>
    </message>
    <message id="privacy.and">
        <source>and</source>
        <extracomment>Joins the two links privacy.agreement and privacy.privacy.</extracomment>
        <translation>和</translation>
    </message>
    <message id="privacy.content">
        <source>1. Upon agreeing to the privacy guidelines, we will collect information such as your MAC address, device serial number (SN), and IP address to identify and bind you as our user.
2. When using certain features, we will request storage permissions to read and write files within the app, ensuring all features function properly. You may decline this permission if you do not wish to use the feature.
3. To facilitate video file transfer and reception, we will request access to read video files and related permissions.
4. Please carefully read the User Service Agreement and Privacy Policy to understand our data collection, usage, and protection measures.</source>
        <translation>1.在您同意隐私指引后，我们会获取MAC地址、设备序列号(SN)、ip等信息，便于标识绑定成为我们的用户。
2.在您使用功能时，我们会需要申请存储权限，用于获取软件内文件的读、写权限，以保证软件内功能可正常使用。若您不想使用该功能，您可以拒绝申请。
3.为了您能够接收与传输视频文件，我们会申请读取视频文件等相关权限。
4.您可仔细阅读用户服务协议和隐私政策，以便了解我们搜集、使用、存储信息的情况，以及对信息的保护措施。</translation>
    </message>
    <message id="privacy.decline">
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message id="privacy.dlg_title">
        <source>Personal Privacy Protection Guidelines</source>
        <translation>个人隐私保护指引</translation>
    </message>
    <message id="privacy.ensure_content">
        <source>If you decline the Privacy Policy, we regret that we cannot provide services to you!</source>
        <translation>若您拒绝本隐私政策,很遗憾我们将无法为您提供服务！</translation>
    </message>
    <message id="privacy.ensure_title">
        <source>You must agree to the Privacy Policy to continue using Orvanta</source>
        <translation>您需要同意本隐私政策才能继续使用Orvanta</translation>
    </message>
    <message id="privacy.exit">
        <source>Exit App</source>
        <translation>退出应用</translation>
    </message>
    <message id="privacy.privacy">
        <source>Privacy Policy</source>
        <extracomment>A link inside the sentence privacy.subtitle + privacy.agreement + privacy.and + privacy.privacy.</extracomment>
        <translation>《隐私政策》</translation>
    </message>
    <message id="privacy.read">
        <source>View Agreement</source>
        <translation>查看协议</translation>
    </message>
    <message id="privacy.subtitle">
        <source>Welcome to Orvanta!
Please read and understand carefully</source>
        <extracomment>Introduces the two links that follow it in the same paragraph: privacy.agreement, privacy.and, privacy.privacy.</extracomment>
        <translation>欢迎使用Orvanta！
请充分阅读并理解</translation>
    </message>
    <message id="privacy.title_agreement">
        <source>User Agreement</source>
        <translation>用户协议</translation>
    </message>
    <message id="privacy.title_privacy">
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message id="permission.go_setting">
        <source>Go to Set</source>
        <translation>去设置</translation>
    </message>
    <message id="permission.warn_content">
        <source>It seems you have not enabled the required permissions. Please enable them manually.</source>
        <translation>检测到您未开启相关权限，请手动开启</translation>
    </message>
    <message id="permission.warn_hint">
        <source>Friendly Reminder</source>
        <translation>温馨提示</translation>
    </message>
    <message id="login.agreeAgreementTitle">
        <source>Please read and agree to the following terms</source>
        <translation>请阅读并同意以下条款</translation>
    </message>
    <message id="login.installed">
        <source>Please install the WeChat client first</source>
        <translation>请先安装微信客户端</translation>
    </message>
    <message id="login.login">
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message id="login.logoff">
        <source>Deactivate Account</source>
        <translation>注销账号</translation>
    </message>
    <message id="login.logoff_hint">
        <source>All account data will be cleared after deactivation. Are you sure you want to proceed?</source>
        <translation>注销后，账号数据会被清空，确定仍要注销吗？</translation>
    </message>
    <message id="login.logout">
        <source>Logout</source>
        <translation>退出登录</translation>
    </message>
    <message id="login.logout_hint">
        <source>Are you sure  to log out?</source>
        <translation>确定要退出登录吗？</translation>
    </message>
    <message id="login.userId">
        <source>User ID:</source>
        <translation>用户ID：</translation>
    </message>
    <message id="login.welcome">
        <source>Welcome</source>
        <translation>欢迎使用</translation>
    </message>
    <message id="assetPicker.accessAllTip">
        <source>The app can only access part of the files. Please go to System Settings and allow the app to access all media files.</source>
        <translation>应用程序只能访问设备上的部分文件，请转到系统设置并允许该应用访问设备上的所有媒体文件。</translation>
    </message>
    <message id="assetPicker.accessiblePathName">
        <source>Accessible Files</source>
        <translation>可访问的文件</translation>
    </message>
    <message id="assetPicker.accessLimitedAssets">
        <source>Continue with Limited Access</source>
        <translation>继续受限访问</translation>
    </message>
    <message id="assetPicker.changeAccessibleLimitedAssets">
        <source>Click to update accessible files</source>
        <translation>单击以更新可访问文件</translation>
    </message>
    <message id="assetPicker.confirm">
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message id="assetPicker.emptyList">
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message id="assetPicker.goToSystemSettings">
        <source>Go to System Settings</source>
        <translation>转到系统设置</translation>
    </message>
    <message id="assetPicker.loadFailed">
        <source>Failed to load</source>
        <translation>加载失败</translation>
    </message>
    <message id="assetPicker.sActionSwitchPathLabel">
        <source>Change Path</source>
        <translation>更改路径</translation>
    </message>
    <message id="assetPicker.select">
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message id="assetPicker.sNameDurationLabel">
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message id="assetPicker.sTypeAudioLabel">
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message id="assetPicker.sTypeImageLabel">
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message id="assetPicker.sTypeOtherLabel">
        <source>Other Media Files</source>
        <translation>其他媒体文件</translation>
    </message>
    <message id="assetPicker.sTypeVideoLabel">
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message id="assetPicker.sUnitAssetCountLabel">
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message id="assetPicker.unableToAccessAll">
        <source>Unable to access all files on the device</source>
        <translation>无法访问设备上的所有文件</translation>
    </message>
    <message id="assetPicker.unSupportedAssetType">
        <source>Unsupported file format</source>
        <translation>不支持该文件格式</translation>
    </message>
    <message id="assetPicker.viewingLimitedAssetsTip">
        <source>The app can only view accessible files and albums.</source>
        <translation>应用程序仅能查看可访问的文件和相册。</translation>
    </message>
    <message id="loading.conning">
        <source>Connecting</source>
        <translation>连接中</translation>
    </message>
    <message id="loading.loading">
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
    <message id="loading.saving">
        <source>Saving</source>
        <translation>保存中</translation>
    </message>
    <message id="loading.wait">
        <source>Waiting</source>
        <translation>请稍候</translation>
    </message>
    <message id="toast.fileNoExist">
        <source>File does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message id="assetPicker.sActionSelectHint">
        <source>Tap to select</source>
        <extracomment>Spoken hint of a picker item that can be selected.</extracomment>
        <translation>点击选中</translation>
    </message>
    <message id="assetPicker.sActionPreviewHint">
        <source>Tap to preview</source>
        <extracomment>Spoken hint of a picker item that opens a preview.</extracomment>
        <translation>点击预览</translation>
    </message>
    <message id="assetPicker.sActionPlayHint">
        <source>Tap to play</source>
        <extracomment>Spoken hint of a video that can be played.</extracomment>
        <translation>点击播放</translation>
    </message>
    <message id="assetPicker.preview">
        <source>Preview</source>
        <extracomment>Title of the picker’s preview button.</extracomment>
        <translation>预览</translation>
    </message>
    <message id="cli.usage">
        <source>Usage:</source>
        <extracomment>Title of the command line's help.</extracomment>
        <translation>用法：</translation>
    </message>
    <message id="cli.usage.send">
        <source>offer audio and video files to a receiver</source>
        <extracomment>Help line of the command line's send command.</extracomment>
        <translation>向接收设备提供音频和视频文件</translation>
    </message>
    <message id="cli.usage.receive">
        <source>receive the files of the device with this code</source>
        <extracomment>Help line of the command line's receive command.</extracomment>
        <translation>接收该配对码设备的文件</translation>
    </message>
    <message id="cli.usage.help">
        <source>show this help</source>
        <extracomment>Help line of the command line's --help option.</extracomment>
        <translation>显示此帮助</translation>
    </message>
    <message id="cli.cannotServe">
        <source>Cannot serve on port %1</source>
        <extracomment>%1 is the port number the program could not listen on.</extracomment>
        <translation>无法在端口 %1 上提供服务</translation>
    </message>
    <message id="cli.cannotStart">
        <source>Cannot start: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>无法启动：%1</translation>
    </message>
    <message id="cli.interrupted">
        <source>Stopped. Files not yet complete can be resumed by receiving again.</source>
        <extracomment>Said when the user ends the command line with Ctrl-C.</extracomment>
        <translation>已停止。未完成的文件可在再次接收时继续。</translation>
    </message>
    <message id="cli.paused">
        <source>Paused</source>
        <extracomment>Status of a file whose transfer is paused, on the command line.</extracomment>
        <translation>已暂停</translation>
    </message>
</context>
</TS>
