<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="appName">
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message id="page.main.splash">
        <source>Instant Video Transfer</source>
        <translation>Instant Video Transfer</translation>
    </message>
    <message id="page.main.splash2">
        <source>A New Clear and Lossless Experience</source>
        <translation>A New Clear and Lossless Experience</translation>
    </message>
    <message id="page.main.sendVideo">
        <source>Send Audio/Video</source>
        <translation>Send Audio/Video</translation>
    </message>
    <message id="page.main.receivedVideo">
        <source>Receive Audio/Video</source>
        <translation>Receive Audio/Video</translation>
    </message>
    <message id="login.login">
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message id="dlg.tips">
        <source>Friendly Reminder</source>
        <translation>Friendly Reminder</translation>
    </message>
    <message id="dlg.tipsContent">
        <source>You still have audio/video files being transferred. Are you sure  to exit?</source>
        <translation>You still have audio/video files being transferred. Are you sure  to exit?</translation>
    </message>
    <message id="dlg.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="dlg.sure">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
</TS>
