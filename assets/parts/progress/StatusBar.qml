import QtQuick
import Plovik

// The level and the nickname, on a strip as long as they need.
PZUIStatusBar {
    id: bar

    property Button secondRoadMapButton

    width: 640
    height: Theme.touchTarget
    nicknameTmpText: nickname
    changeNicknameButton: rename

    Pill {
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: nickname.x + nickname.width + (rename.visible ? 104 : 40) - x
    }
    PlayerLevelBadge { id: level; secondRoadMapButton: bar.secondRoadMapButton }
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

        ClickSound { effect: "ShortClick" }
        Disc { anchors.centerIn: parent; width: 68; color: Theme.ice }
        Icon { anchors.centerIn: parent; width: 42; name: "pencil" }
    }
}
