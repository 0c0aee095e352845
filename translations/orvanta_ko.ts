<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="appName">
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message id="code">
        <source>en</source>
        <extracomment>Language code of this table; picks the folder of the localized pictures. Do not translate.</extracomment>
        <translation>ko</translation>
    </message>
    <message id="locale">
        <source>English</source>
        <extracomment>The language’s own name, as shown in the language list.</extracomment>
        <translation>한국어</translation>
    </message>
    <message id="page.main.cardContent">
        <source>You have %1 transfer tasks in progress</source>
        <extracomment>%1 is the number of transfers still running.</extracomment>
        <translation>진행 중인 전송 작업이 %1개 있습니다</translation>
    </message>
    <message id="page.main.checkOut">
        <source>Check It Out</source>
        <translation>확인하기</translation>
    </message>
    <message id="page.main.exitTip">
        <source>Do not exit during transfer</source>
        <translation>전송 중에는 앱을 종료하지 마세요</translation>
    </message>
    <message id="page.main.hours">
        <source>%1 hours </source>
        <extracomment>%1 is a number of hours. Joined with page.main.minute and page.main.second into a remaining time, so keep the trailing space where your language separates the parts.</extracomment>
        <translation>%1시간 </translation>
    </message>
    <message id="page.main.minute">
        <source>%1 minutes </source>
        <extracomment>%1 is a number of minutes; see page.main.hours.</extracomment>
        <translation>%1분 </translation>
    </message>
    <message id="page.main.noNet">
        <source>Please check your network connection</source>
        <translation>네트워크 연결을 확인해 주세요</translation>
    </message>
    <message id="page.main.receivedVideo">
        <source>Receive Audio/Video</source>
        <translation>오디오/비디오 받기</translation>
    </message>
    <message id="page.main.second">
        <source>%1 seconds</source>
        <extracomment>%1 is a number of seconds; see page.main.hours.</extracomment>
        <translation>%1초</translation>
    </message>
    <message id="page.main.sendVideo">
        <source>Send Audio/Video</source>
        <translation>오디오/비디오 보내기</translation>
    </message>
    <message id="page.main.splash">
        <source>Instant Video Transfer</source>
        <translation>비디오 즉시 전송</translation>
    </message>
    <message id="page.main.splash2">
        <source>A New Clear and Lossless Experience</source>
        <translation>선명하고 손실 없는 새로운 경험</translation>
    </message>
    <message id="page.select.add">
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message id="page.select.addVideo">
        <source>Add Audio/Video</source>
        <translation>오디오/비디오 추가</translation>
    </message>
    <message id="page.select.alreadyImport">
        <source>File already imported, no need to import again</source>
        <translation>이미 가져온 파일입니다. 다시 가져올 필요가 없습니다</translation>
    </message>
    <message id="page.select.code">
        <source>This Device's Pairing Code</source>
        <translation>이 기기의 페어링 코드</translation>
    </message>
    <message id="page.select.copyCode">
        <source>Copy Code</source>
        <translation>코드 복사</translation>
    </message>
    <message id="page.select.copyCodeSuccess">
        <source>Copied to clipboard</source>
        <translation>클립보드에 복사되었습니다</translation>
    </message>
    <message id="page.select.emptyDsp">
        <source>Drag audio/video files here</source>
        <translation>오디오/비디오 파일을 여기로 끌어다 놓으세요</translation>
    </message>
    <message id="page.select.fileInfo">
        <source>Size %1  Format %2</source>
        <extracomment>%1 is the file size (such as 1.2 GB), %2 its format (such as mp4).</extracomment>
        <translation>크기 %1  형식 %2</translation>
    </message>
    <message id="page.select.fileInfoReceived">
        <source>Size %1  Format %2  Received on %3</source>
        <extracomment>%1 is the file size, %2 its format, %3 the date and time it was received.</extracomment>
        <translation>크기 %1  형식 %2  받은 일시 %3</translation>
    </message>
    <message id="page.select.fileInfoSend">
        <source>Size %1  Format %2  Sent on %3</source>
        <extracomment>%1 is the file size, %2 its format, %3 the date and time it was sent.</extracomment>
        <translation>크기 %1  형식 %2  보낸 일시 %3</translation>
    </message>
    <message id="page.select.noSupportToast">
        <source>%1 file formats are unsupported, please reselect</source>
        <extracomment>%1 is the number of files whose format cannot be sent.</extracomment>
        <translation>지원되지 않는 형식의 파일이 %1개 있습니다. 다시 선택해 주세요</translation>
    </message>
    <message id="page.select.onlineNet">
        <source>Wired Connection</source>
        <translation>유선 연결</translation>
    </message>
    <message id="page.select.openFileFail">
        <source>Failed to open file</source>
        <translation>파일을 열지 못했습니다</translation>
    </message>
    <message id="page.select.refreshSuccess">
        <source>Refresh Successful</source>
        <translation>새로 고침되었습니다</translation>
    </message>
    <message id="page.select.selectedFile">
        <source>Selected Files %1</source>
        <extracomment>%1 is the number of selected files.</extracomment>
        <translation>선택된 파일 %1</translation>
    </message>
    <message id="page.select.step1">
        <source>Step 1: Select Files</source>
        <translation>1단계: 파일 선택</translation>
    </message>
    <message id="page.select.step11">
        <source>Select Files</source>
        <translation>파일 선택</translation>
    </message>
    <message id="page.select.step2">
        <source>Step 2: Connect Devices</source>
        <translation>2단계: 기기 연결</translation>
    </message>
    <message id="page.select.step21">
        <source>Connect Devices</source>
        <translation>기기 연결</translation>
    </message>
    <message id="page.select.tip2">
        <source>2. Ensure this device and the other device are on the same network</source>
        <translation>2. 이 기기와 다른 기기가 같은 네트워크에 연결되어 있는지 확인하세요</translation>
    </message>
    <message id="page.select.tip3">
        <source>3. Enter the pairing code on the receiving device to connect</source>
        <translation>3. 받는 기기에서 페어링 코드를 입력하여 연결하세요</translation>
    </message>
    <message id="page.select.tip4">
        <source>Note: Switching to a wired network is recommended for transfer speeds up to 100MB/s</source>
        <translation>참고: 최대 100MB/s의 전송 속도를 위해 유선 네트워크로 전환하는 것을 권장합니다</translation>
    </message>
    <message id="page.select.wifiNet">
        <source>WiFi Connection</source>
        <translation>Wi-Fi 연결</translation>
    </message>
    <message id="page.connect.code">
        <source>Enter the pairing code of the other device</source>
        <translation>다른 기기의 페어링 코드를 입력하세요</translation>
    </message>
    <message id="page.connect.codeEmpty">
        <source>Pairing code cannot be empty</source>
        <translation>페어링 코드는 비워 둘 수 없습니다</translation>
    </message>
    <message id="page.connect.connectCode">
        <source>Start Receiving</source>
        <translation>받기 시작</translation>
    </message>
    <message id="page.connect.connectCodeSuccess">
        <source>Connection Successful</source>
        <translation>연결되었습니다</translation>
    </message>
    <message id="page.connect.connectError">
        <source>Connection failed. Please enter the correct pairing code and ensure the devices are on the same network.</source>
        <translation>연결에 실패했습니다. 올바른 페어링 코드를 입력하고 두 기기가 같은 네트워크에 연결되어 있는지 확인하세요.</translation>
    </message>
    <message id="page.connect.connectError2">
        <source>Connection failed. The other device is currently transferring files.</source>
        <translation>연결에 실패했습니다. 다른 기기가 현재 파일을 전송하고 있습니다.</translation>
    </message>
    <message id="page.connect.connectNote">
        <source>Previously Connected Devices</source>
        <translation>이전에 연결한 기기</translation>
    </message>
    <message id="page.connect.hintEdit">
        <source>Enter pairing code</source>
        <translation>페어링 코드 입력</translation>
    </message>
    <message id="page.connect.noFile">
        <source>No videos available for receiving. Please remind the sending device to select files.</source>
        <translation>받을 수 있는 비디오가 없습니다. 보내는 기기에서 파일을 선택하도록 알려 주세요.</translation>
    </message>
    <message id="page.connect.noteEmpty">
        <source>No connection history yet</source>
        <translation>아직 연결 기록이 없습니다</translation>
    </message>
    <message id="page.connect.notOwnDeviceCode">
        <source>Do not use your own device's code</source>
        <translation>내 기기의 페어링 코드는 사용할 수 없습니다</translation>
    </message>
    <message id="page.connect.tip1">
        <source>1. Please install [Orvanta] on the other device (skip if already installed)</source>
        <translation>1. 다른 기기에 [Orvanta]를 설치하세요(이미 설치되어 있으면 건너뛰세요)</translation>
    </message>
    <message id="page.connect.tip2">
        <source>2. Ensure the sending and receiving devices are on the same network</source>
        <translation>2. 보내는 기기와 받는 기기가 같은 네트워크에 연결되어 있는지 확인하세요</translation>
    </message>
    <message id="page.connect.tip3">
        <source>3. Enter the pairing code from the other device to connect</source>
        <translation>3. 다른 기기의 페어링 코드를 입력하여 연결하세요</translation>
    </message>
    <message id="page.received.backHome">
        <source>Return to Home</source>
        <translation>홈으로 돌아가기</translation>
    </message>
    <message id="page.received.backHome2">
        <source>Return to Home (%1)</source>
        <extracomment>%1 is the number of seconds before the screen closes itself.</extracomment>
        <translation>홈으로 돌아가기 (%1)</translation>
    </message>
    <message id="page.received.comeToReceived">
        <source>Check Received Records</source>
        <translation>받은 기록 보기</translation>
    </message>
    <message id="page.received.deviceNamePrefix">
        <source>Received from</source>
        <extracomment>Followed by the name of the sending device.</extracomment>
        <translation>보낸 기기</translation>
    </message>
    <message id="page.received.disConn">
        <source>Connection lost, please reconnect</source>
        <translation>연결이 끊어졌습니다. 다시 연결해 주세요</translation>
    </message>
    <message id="page.received.fail">
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message id="page.received.finish">
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message id="page.received.idle">
        <source>Ready to Receive</source>
        <translation>받기 대기 중</translation>
    </message>
    <message id="page.received.reConn">
        <source>Reconnect</source>
        <translation>다시 연결</translation>
    </message>
    <message id="page.received.timePrefix">
        <source>Time Remaining %1</source>
        <extracomment>%1 is the remaining time, built from page.main.hours, page.main.minute and page.main.second.</extracomment>
        <translation>남은 시간 %1</translation>
    </message>
    <message id="page.received.writing">
        <source>Parsing audio/video files, please wait</source>
        <translation>오디오/비디오 파일을 분석하는 중입니다. 잠시 기다려 주세요</translation>
    </message>
    <message id="page.send.cancel">
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message id="page.send.comeToReceived">
        <source>Check Sent Records</source>
        <translation>보낸 기록 보기</translation>
    </message>
    <message id="page.send.countPrefix">
        <source>Total %1 items</source>
        <extracomment>%1 is the number of files being sent.</extracomment>
        <translation>총 %1 항목</translation>
    </message>
    <message id="page.send.deviceNamePrefix">
        <source>Sending to</source>
        <extracomment>Followed by the name of the receiving device.</extracomment>
        <translation>받는 기기</translation>
    </message>
    <message id="page.send.idle">
        <source>Ready to Send</source>
        <translation>보내기 대기 중</translation>
    </message>
    <message id="page.settings.about">
        <source>About Orvanta</source>
        <translation>Orvanta 정보</translation>
    </message>
    <message id="page.settings.agreement">
        <source>User Agreement</source>
        <translation>이용약관</translation>
    </message>
    <message id="page.settings.autoCloseTransferPage">
        <source>Automatically Close Transfer Page</source>
        <translation>전송 화면 자동으로 닫기</translation>
    </message>
    <message id="page.settings.file">
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message id="page.settings.kf">
        <source>Contact Support</source>
        <translation>고객 지원 문의</translation>
    </message>
    <message id="page.settings.language">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="page.settings.other">
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message id="page.settings.privacy">
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message id="page.settings.sdkList">
        <source>SDK Sharing List</source>
        <translation>SDK 공유 목록</translation>
    </message>
    <message id="page.settings.title">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="page.settings.upgrade">
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message id="page.language.system">
        <source>Follow System</source>
        <translation>시스템 언어에 따르기</translation>
    </message>
    <message id="page.about.version">
        <source>Version Number</source>
        <translation>버전 번호</translation>
    </message>
    <message id="page.note.info">
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message id="page.note.noNode">
        <source>No records yet</source>
        <translation>아직 기록이 없습니다</translation>
    </message>
    <message id="page.note.openDir">
        <source>Open Directory</source>
        <translation>폴더 열기</translation>
    </message>
    <message id="page.note.play">
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message id="page.note.receivedNote">
        <source>Received Records</source>
        <translation>받은 기록</translation>
    </message>
    <message id="page.note.receivedNote2">
        <source>Received</source>
        <translation>받은 파일</translation>
    </message>
    <message id="page.note.save">
        <source>Save to Album</source>
        <translation>앨범에 저장</translation>
    </message>
    <message id="page.note.saveToast">
        <source>Save Successfully</source>
        <translation>저장되었습니다</translation>
    </message>
    <message id="page.note.sendNote">
        <source>Sent Records</source>
        <translation>보낸 기록</translation>
    </message>
    <message id="page.note.sendNote2">
        <source>Sent</source>
        <translation>보낸 파일</translation>
    </message>
    <message id="page.note.title">
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message id="dlg.alreadyLatestVersion">
        <source>You already have the latest version!</source>
        <translation>이미 최신 버전입니다!</translation>
    </message>
    <message id="dlg.cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="dlg.deleteCache">
        <source>Delete local files simultaneously</source>
        <translation>로컬 파일도 함께 삭제</translation>
    </message>
    <message id="dlg.delNoteContent">
        <source>Are you sure to delete this record?</source>
        <translation>이 기록을 삭제하시겠습니까?</translation>
    </message>
    <message id="dlg.delNoteTitle">
        <source>Delete Record</source>
        <translation>기록 삭제</translation>
    </message>
    <message id="dlg.delSelectContent">
        <source>Are you sure to cancel sending this audio/video?</source>
        <translation>이 오디오/비디오 보내기를 취소하시겠습니까?</translation>
    </message>
    <message id="dlg.delSelectTitle">
        <source>Cancel Sending</source>
        <translation>보내기 취소</translation>
    </message>
    <message id="dlg.delTaskContent">
        <source>Are you sure to cancel this task?</source>
        <translation>이 작업을 취소하시겠습니까?</translation>
    </message>
    <message id="dlg.delTaskTitle">
        <source>Cancel Task</source>
        <translation>작업 취소</translation>
    </message>
    <message id="dlg.downingTxt">
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message id="dlg.fileInfoTitle">
        <source>File Information</source>
        <translation>파일 정보</translation>
    </message>
    <message id="dlg.fileName">
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message id="dlg.filePath">
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message id="dlg.fileSize">
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message id="dlg.iKnow">
        <source>Got it</source>
        <translation>알겠습니다</translation>
    </message>
    <message id="dlg.installTxt">
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message id="dlg.overLimit2">
        <source>Insufficient disk space to complete this transfer. Please check your disk usage.</source>
        <translation>디스크 공간이 부족하여 이 전송을 완료할 수 없습니다. 디스크 사용량을 확인해 주세요.</translation>
    </message>
    <message id="dlg.overLimit3">
        <source>Insufficient storage space to complete this transfer. Please check your storage usage.</source>
        <translation>저장 공간이 부족하여 이 전송을 완료할 수 없습니다. 저장 공간 사용량을 확인해 주세요.</translation>
    </message>
    <message id="dlg.sure">
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message id="dlg.tips">
        <source>Friendly Reminder</source>
        <translation>알림</translation>
    </message>
    <message id="dlg.tipsContent">
        <source>You still have audio/video files being transferred. Are you sure  to exit?</source>
        <translation>아직 전송 중인 오디오/비디오 파일이 있습니다. 정말 종료하시겠습니까?</translation>
    </message>
    <message id="dlg.updateNowTxt">
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message id="dlg.updateTipTxt">
        <source>Update Notification</source>
        <translation>업데이트 알림</translation>
    </message>
    <message id="privacy.agree">
        <source>Agree</source>
        <translation>동의</translation>
    </message>
    <message id="privacy.agreement">
        <source>User Agreement</source>
        <extracomment>A link inside the sentence privacy.subtitle + privacy.agreement + privacy.and + privacy.privacy.</extracomment>
        <translation>이용약관</translation>
    </message>
    <message id="privacy.and">
        <source>and</source>
        <extracomment>Joins the two links privacy.agreement and privacy.privacy.</extracomment>
        <translation>및</translation>
    </message>
    <message id="privacy.content">
        <source>1. Upon agreeing to the privacy guidelines, we will collect information such as your MAC address, device serial number (SN), and IP address to identify and bind you as our user.
2. When using certain features, we will request storage permissions to read and write files within the app, ensuring all features function properly. You may decline this permission if you do not wish to use the feature.
3. To facilitate video file transfer and reception, we will request access to read video files and related permissions.
4. Please carefully read the User Service Agreement and Privacy Policy to understand our data collection, usage, and protection measures.</source>
        <translation>1. 개인정보 보호 안내에 동의하시면, 회원님을 사용자로 식별하고 계정에 연결하기 위해 MAC 주소, 기기 일련번호(SN), IP 주소 등의 정보를 수집합니다.
2. 일부 기능을 사용할 때 앱 내 파일을 읽고 쓸 수 있도록 저장소 권한을 요청하며, 이를 통해 모든 기능이 정상적으로 작동합니다. 해당 기능을 사용하지 않으려면 권한 요청을 거부할 수 있습니다.
3. 비디오 파일을 전송하고 받을 수 있도록 비디오 파일 읽기 등 관련 권한을 요청합니다.
4. 당사의 정보 수집, 이용 및 보호 조치에 대해 알아보시려면 이용약관과 개인정보 처리방침을 자세히 읽어 주세요.</translation>
    </message>
    <message id="privacy.decline">
        <source>Decline</source>
        <translation>동의 안 함</translation>
    </message>
    <message id="privacy.dlg_title">
        <source>Personal Privacy Protection Guidelines</source>
        <translation>개인정보 보호 안내</translation>
    </message>
    <message id="privacy.ensure_content">
        <source>If you decline the Privacy Policy, we regret that we cannot provide services to you!</source>
        <translation>개인정보 처리방침에 동의하지 않으시면 안타깝게도 서비스를 제공해 드릴 수 없습니다!</translation>
    </message>
    <message id="privacy.ensure_title">
        <source>You must agree to the Privacy Policy to continue using Orvanta</source>
        <translation>Orvanta를 계속 사용하려면 개인정보 처리방침에 동의해야 합니다</translation>
    </message>
    <message id="privacy.exit">
        <source>Exit App</source>
        <translation>앱 종료</translation>
    </message>
    <message id="privacy.privacy">
        <source>Privacy Policy</source>
        <extracomment>A link inside the sentence privacy.subtitle + privacy.agreement + privacy.and + privacy.privacy.</extracomment>
        <translation>개인정보 처리방침</translation>
    </message>
    <message id="privacy.read">
        <source>View Agreement</source>
        <translation>약관 보기</translation>
    </message>
    <message id="privacy.subtitle">
        <source>Welcome to Orvanta!
Please read and understand carefully</source>
        <extracomment>Introduces the two links that follow it in the same paragraph: privacy.agreement, privacy.and, privacy.privacy.</extracomment>
        <translation>Orvanta에 오신 것을 환영합니다!
다음 내용을 충분히 읽고 이해해 주세요:</translation>
    </message>
    <message id="privacy.title_agreement">
        <source>User Agreement</source>
        <translation>이용약관</translation>
    </message>
    <message id="privacy.title_privacy">
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message id="permission.go_setting">
        <source>Go to Set</source>
        <translation>설정으로 이동</translation>
    </message>
    <message id="permission.warn_content">
        <source>It seems you have not enabled the required permissions. Please enable them manually.</source>
        <translation>필요한 권한이 허용되지 않은 것 같습니다. 직접 허용해 주세요.</translation>
    </message>
    <message id="permission.warn_hint">
        <source>Friendly Reminder</source>
        <translation>알림</translation>
    </message>
    <message id="login.agreeAgreementTitle">
        <source>Please read and agree to the following terms</source>
        <translation>다음 약관을 읽고 동의해 주세요</translation>
    </message>
    <message id="login.installed">
        <source>Please install the WeChat client first</source>
        <translation>먼저 WeChat 앱을 설치해 주세요</translation>
    </message>
    <message id="login.login">
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message id="login.logoff">
        <source>Deactivate Account</source>
        <translation>회원 탈퇴</translation>
    </message>
    <message id="login.logoff_hint">
        <source>All account data will be cleared after deactivation. Are you sure you want to proceed?</source>
        <translation>탈퇴하면 모든 계정 데이터가 삭제됩니다. 계속하시겠습니까?</translation>
    </message>
    <message id="login.logout">
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message id="login.logout_hint">
        <source>Are you sure  to log out?</source>
        <translation>로그아웃하시겠습니까?</translation>
    </message>
    <message id="login.userId">
        <source>User ID:</source>
        <translation>사용자 ID:</translation>
    </message>
    <message id="login.welcome">
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message id="assetPicker.accessAllTip">
        <source>The app can only access part of the files. Please go to System Settings and allow the app to access all media files.</source>
        <translation>앱이 일부 파일에만 접근할 수 있습니다. 시스템 설정으로 이동하여 앱이 모든 미디어 파일에 접근할 수 있도록 허용해 주세요.</translation>
    </message>
    <message id="assetPicker.accessiblePathName">
        <source>Accessible Files</source>
        <translation>접근 가능한 파일</translation>
    </message>
    <message id="assetPicker.accessLimitedAssets">
        <source>Continue with Limited Access</source>
        <translation>제한된 접근으로 계속</translation>
    </message>
    <message id="assetPicker.changeAccessibleLimitedAssets">
        <source>Click to update accessible files</source>
        <translation>탭하여 접근 가능한 파일 변경</translation>
    </message>
    <message id="assetPicker.confirm">
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message id="assetPicker.emptyList">
        <source>Clear List</source>
        <translation>목록 비우기</translation>
    </message>
    <message id="assetPicker.goToSystemSettings">
        <source>Go to System Settings</source>
        <translation>시스템 설정으로 이동</translation>
    </message>
    <message id="assetPicker.loadFailed">
        <source>Failed to load</source>
        <translation>불러오지 못했습니다</translation>
    </message>
    <message id="assetPicker.sActionSwitchPathLabel">
        <source>Change Path</source>
        <translation>경로 변경</translation>
    </message>
    <message id="assetPicker.select">
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message id="assetPicker.sNameDurationLabel">
        <source>Duration</source>
        <translation>재생 시간</translation>
    </message>
    <message id="assetPicker.sTypeAudioLabel">
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message id="assetPicker.sTypeImageLabel">
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message id="assetPicker.sTypeOtherLabel">
        <source>Other Media Files</source>
        <translation>기타 미디어 파일</translation>
    </message>
    <message id="assetPicker.sTypeVideoLabel">
        <source>Videos</source>
        <translation>비디오</translation>
    </message>
    <message id="assetPicker.sUnitAssetCountLabel">
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message id="assetPicker.unableToAccessAll">
        <source>Unable to access all files on the device</source>
        <translation>기기의 모든 파일에 접근할 수 없습니다</translation>
    </message>
    <message id="assetPicker.unSupportedAssetType">
        <source>Unsupported file format</source>
        <translation>지원되지 않는 파일 형식입니다</translation>
    </message>
    <message id="assetPicker.viewingLimitedAssetsTip">
        <source>The app can only view accessible files and albums.</source>
        <translation>앱은 접근 가능한 파일과 앨범만 볼 수 있습니다.</translation>
    </message>
    <message id="loading.conning">
        <source>Connecting</source>
        <translation>연결 중</translation>
    </message>
    <message id="loading.loading">
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message id="loading.saving">
        <source>Saving</source>
        <translation>저장 중</translation>
    </message>
    <message id="loading.wait">
        <source>Waiting</source>
        <translation>잠시 기다려 주세요</translation>
    </message>
    <message id="toast.fileNoExist">
        <source>File does not exist</source>
        <translation>파일이 존재하지 않습니다</translation>
    </message>
    <message id="assetPicker.sActionSelectHint">
        <source>Tap to select</source>
        <extracomment>Spoken hint of a picker item that can be selected.</extracomment>
        <translation>탭하여 선택</translation>
    </message>
    <message id="assetPicker.sActionPreviewHint">
        <source>Tap to preview</source>
        <extracomment>Spoken hint of a picker item that opens a preview.</extracomment>
        <translation>탭하여 미리 보기</translation>
    </message>
    <message id="assetPicker.sActionPlayHint">
        <source>Tap to play</source>
        <extracomment>Spoken hint of a video that can be played.</extracomment>
        <translation>탭하여 재생</translation>
    </message>
    <message id="assetPicker.preview">
        <source>Preview</source>
        <extracomment>Title of the picker’s preview button.</extracomment>
        <translation>미리 보기</translation>
    </message>
    <message id="cli.usage">
        <source>Usage:</source>
        <extracomment>Title of the command line's help.</extracomment>
        <translation>사용법:</translation>
    </message>
    <message id="cli.usage.send">
        <source>offer audio and video files to a receiver</source>
        <extracomment>Help line of the command line's send command.</extracomment>
        <translation>오디오 및 동영상 파일을 받는 기기에 제공</translation>
    </message>
    <message id="cli.usage.receive">
        <source>receive the files of the device with this code</source>
        <extracomment>Help line of the command line's receive command.</extracomment>
        <translation>이 코드의 기기에서 파일 받기</translation>
    </message>
    <message id="cli.usage.help">
        <source>show this help</source>
        <extracomment>Help line of the command line's --help option.</extracomment>
        <translation>이 도움말 표시</translation>
    </message>
    <message id="cli.cannotServe">
        <source>Cannot serve on port %1</source>
        <extracomment>%1 is the port number the program could not listen on.</extracomment>
        <translation>포트 %1에서 서비스할 수 없습니다</translation>
    </message>
    <message id="cli.cannotStart">
        <source>Cannot start: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>시작할 수 없습니다: %1</translation>
    </message>
    <message id="cli.interrupted">
        <source>Stopped. Files not yet complete can be resumed by receiving again.</source>
        <extracomment>Said when the user ends the command line with Ctrl-C.</extracomment>
        <translation>중지되었습니다. 완료되지 않은 파일은 다시 받으면 이어서 받습니다.</translation>
    </message>
    <message id="cli.paused">
        <source>Paused</source>
        <extracomment>Status of a file whose transfer is paused, on the command line.</extracomment>
        <translation>일시 정지됨</translation>
    </message>
</context>
</TS>
