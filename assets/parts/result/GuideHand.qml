import QtQuick
import Plovik

// A hand that taps the right end of its parent a few times.
Picture {
    id: hand

    x: parent.width - 112
    y: 48
    width: 128
    height: width
    source: "icons/items/swipe_hand"

    SequentialAnimation on y {
        running: hand.visible
        loops: 8
        NumberAnimation { to: 76; duration: 420; easing.type: Easing.OutQuad }
        NumberAnimation { to: 48; duration: 220; easing.type: Easing.InQuad }
    }
}
