import QtQuick
import Plovik

// The player piece on its shadow. It hops as it wakes, and blinks now and then.
Item {
    id: stand

    property bool isAwake: true
    readonly property alias avatar: avatar

    height: width

    Picture {
        x: (parent.width - width) / 2
        y: avatar.footY - height / 2
        width: parent.width * 0.7
        height: width
        source: "pieces/shadow"
        scale: 1 + avatar.y / stand.width
    }
    Avatar {
        id: avatar
        width: parent.width
        face: greeting.running ? "happy" : eyes.shut || !stand.isAwake ? "blink" : "open"
        transform: Scale { id: squash; origin.x: avatar.width / 2; origin.y: avatar.footY; xScale: 2 - yScale }
    }

    SequentialAnimation {
        id: greeting
        running: stand.isAwake

        NumberAnimation { target: squash; property: "yScale"; to: 0.88; duration: 90 }
        ParallelAnimation {
            NumberAnimation { target: squash; property: "yScale"; to: 1.05; duration: 120 }
            NumberAnimation { target: avatar; property: "y"; to: -stand.width / 9; duration: 180; easing.type: Easing.OutQuad }
        }
        NumberAnimation { target: avatar; property: "y"; to: 0; duration: 160; easing.type: Easing.InQuad }
        NumberAnimation { target: squash; property: "yScale"; to: 0.9; duration: 60 }
        NumberAnimation { target: squash; property: "yScale"; to: 1; duration: 240; easing.type: Easing.OutBack }
    }
    SequentialAnimation {
        id: eyes

        property bool shut

        running: true
        loops: Animation.Infinite

        PauseAnimation { duration: 3700 }
        PropertyAction { target: eyes; property: "shut"; value: true }
        PauseAnimation { duration: 130 }
        PropertyAction { target: eyes; property: "shut"; value: false }
    }
}
