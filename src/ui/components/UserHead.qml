import QtQuick
import Orvanta

// The round picture of the account: the signed-in user's own when there is one,
// else the default one.
Image {
    property int size: 40

    width: size
    height: size
    source: AccountController.isLoggedIn && AccountController.headImgUrl.toString() !== ""
        ? AccountController.headImgUrl : AppUtil.img("ic_default_head")
    fillMode: Image.PreserveAspectCrop
    sourceSize.width: size
    sourceSize.height: size
}
