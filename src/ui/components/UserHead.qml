import QtQuick
import Orvanta

// The round picture of the account; the default one while signed out.
Image {
    property int size: 40

    width: size
    height: size
    source: AppUtil.img("ic_default_head")
    sourceSize.width: size
    sourceSize.height: size
}
