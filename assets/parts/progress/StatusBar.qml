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
    nicknameButton: pill

    // The name itself leads to its change as well, or says when that can be.
    Button {
        id: pill
        x: 20
        width: nickname.x + nickname.width + (rename.visible ? 104 : 40) - x
        height: parent.height
        scale: pressed ? 0.96 : 1

        ClickSound { effect: "ShortClick" }
        Pill { anchors.verticalCenter: parent.verticalCenter; width: parent.width }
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
