import QtQuick
import Plovik

// The level and the nickname, on a strip as long as they need.
PZUIStatusBar {
    id: bar

    width: 640
    height: Theme.touchTarget
    nicknameTmpText: nickname
    changeNicknameButton: rename

    Pill {
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: nickname.x + nickname.width + (rename.visible ? 104 : 40) - x
    }
    PlayerLevelBadge { id: level }
    Label {
        id: nickname
        x: level.width + 12
        width: Math.min(implicitWidth, bar.width - x - 104)
        height: parent.height
        size: 46
    }
    Button {
        id: rename
        x: nickname.x + nickname.width - 2
        width: Theme.touchTarget
        height: width
        scale: pressed ? 0.85 : 1
        onClicked: sounds.playEffect("ShortClick")

        PZUISoundPlayer { id: sounds }
        Plate { anchors.centerIn: parent; width: 68; height: width; radius: width / 2; color: Theme.ice }
        Icon { anchors.centerIn: parent; width: 42; name: "pencil" }
    }
}
