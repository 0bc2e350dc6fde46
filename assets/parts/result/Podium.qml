import QtQuick
import Plovik

// A player on an ice floe, over their nickname and moves. Its x is the middle of it all.
Item {
    id: podium

    // The portrait is drawn for a winner and rests smaller, so that growing does not blur it.
    property real winnerScale
    property bool isAlone
    readonly property alias portrait: portrait
    readonly property alias animator: mood
    readonly property alias nickname: nickname
    readonly property alias moves: moves

    Animator { id: mood; property bool isWin: true }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 392 - height * 0.36
        width: podium.isAlone ? 560 : 440
        height: width * 360 / 960
        source: "scenery/ice_floe"
    }
    Item {
        id: stand
        y: 420
        scale: podium.isAlone ? podium.winnerScale : 1

        SequentialAnimation on y {
            running: mood.isWin
            loops: 3
            onStopped: stand.y = 420
            NumberAnimation { to: 376; duration: 220; easing.type: Easing.OutQuad }
            NumberAnimation { to: 420; duration: 200; easing.type: Easing.InQuad }
            PauseAnimation { duration: 90 }
        }

        AvatarPortrait {
            id: portrait
            x: -width / 2
            y: -height
            width: 400
            transformOrigin: Item.Bottom
            scale: 1 / podium.winnerScale
            face: mood.isWin ? "happy" : "sad"
        }
    }
    Label {
        id: nickname
        x: -width / 2
        y: 516
        width: 440
        height: 56
        size: 44
    }
    Label { id: moves; anchors.horizontalCenter: parent.horizontalCenter; y: 560; size: 76 }
}
