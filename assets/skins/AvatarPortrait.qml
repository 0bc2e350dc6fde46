import QtQuick
import Plovik

// An avatar as its own camera sees it, filling this item's height.
PZUIPlovikSkinRenderer {
    readonly property alias avatar: avatar
    property alias face: avatar.face

    width: 256
    height: width
    director: camera

    PZPlovikSkinCameraDirector {
        id: camera
        skinController: avatar
        renderTextureToCopy: RenderTexture {}
        orthographicSize: 1

        Avatar { id: avatar }
    }
    // Unclipped, so that the avatar may hop out of its square.
    RawImage { anchors.fill: parent; clip: false }
}
