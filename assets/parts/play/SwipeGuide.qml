import QtQuick
import Plovik

// The first lesson: a hand that swipes over the board, and a card in place of the buttons.
Item {
    id: guide

    anchors.fill: parent
    visible: false

    Picture {
        id: hand
        x: 420
        y: 880
        width: 220
        height: width
        source: "icons/items/swipe_hand"

        SequentialAnimation {
            running: guide.visible
            loops: 12

            PropertyAction { target: hand; property: "x"; value: 260 }
            ParallelAnimation {
                NumberAnimation { target: hand; property: "opacity"; from: 0; to: 1; duration: 200 }
                NumberAnimation { target: hand; property: "scale"; from: 1.25; to: 1; duration: 200 }
            }
            NumberAnimation { target: hand; property: "x"; to: 640; duration: 600; easing.type: Easing.InOutCubic }
            NumberAnimation { target: hand; property: "opacity"; to: 0; duration: 200 }
            PauseAnimation { duration: 400 }
        }
    }
    Slab {
        x: Theme.margin
        y: 1570
        width: parent.width - 2 * x
        height: 230
        color: Theme.ink

        NumberAnimation on scale { running: guide.visible; from: 0.6; to: 1; duration: 260; easing.type: Easing.OutBack }

        Column {
            anchors.centerIn: parent
            spacing: 12

            Caption { width: 920; key: "GuideSwipe"; size: 60 }
            PZPlatformSwitcher {
                width: parent.width
                height: keys.height
                showInEditor: true

                Row {
                    id: keys
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 24

                    Caption { anchors.verticalCenter: parent.verticalCenter; key: "GuideArrowKeys"; color: Theme.ice }
                    Picture { width: 160; height: 110; source: "icons/items/arrow_keys" }
                }
            }
        }
    }
}
