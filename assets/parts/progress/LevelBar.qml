import QtQuick
import Plovik

// The level, the nickname, and the parts collected towards the next level.
PZUIPlayerLevelProgressBar {
    readonly property alias partIcon: part

    width: 640
    height: 124
    fillSeconds: 1.6
    levelTmpText: disc.label
    nicknameTmpText: nickname
    barImage: bar

    Pill { anchors.fill: parent }
    LevelDisc { id: disc; x: 12; anchors.verticalCenter: parent.verticalCenter }
    Label {
        id: nickname
        x: bar.x + 6
        y: 10
        width: bar.width - 12
        height: 52
        size: Theme.smallText
        align: Qt.AlignLeft
    }
    FillBar { id: bar; x: 128; y: 64; width: part.x - x - 12 }
    Picture {
        id: part
        anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
        width: 80
        height: width
        source: "icons/items/part"
    }
}
