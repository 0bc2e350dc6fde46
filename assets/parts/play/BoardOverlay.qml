import QtQuick
import Plovik

// What flashes over the board at an undo, a reset and the clear.
Animator {
    component Sign: Disc {
        id: sign

        property alias icon: glyph.name
        property real turn
        readonly property alias flash: flash

        anchors.centerIn: parent
        width: 200
        visible: flash.running
        color: Theme.shade

        Icon { id: glyph; anchors.centerIn: parent; width: 120; tint: Theme.snow }
        ParallelAnimation {
            id: flash

            NumberAnimation { target: sign; property: "scale"; from: 0.6; to: 1; duration: 160; easing.type: Easing.OutBack }
            NumberAnimation { target: glyph; property: "rotation"; from: -sign.turn; to: 0; duration: 300; easing.type: Easing.OutCubic }
            NumberAnimation { target: sign; property: "opacity"; from: 1; to: 0; duration: 420; easing.type: Easing.InQuart }
        }
    }

    Trigger { name: "Undo"; animation: undoSign.flash }
    Trigger { name: "Reset"; animation: resetSign.flash }
    Trigger {
        name: "Clear"
        onFired: cheer.visible = true

        NumberAnimation { target: plaque; property: "scale"; from: 0; to: 1; duration: 280; easing.type: Easing.OutBack }
    }

    Sign { id: undoSign; icon: "undo"; turn: -50 }
    Sign { id: resetSign; icon: "reset"; turn: 270 }
    Item {
        id: cheer
        anchors.centerIn: parent
        visible: false

        Confetti { reach: 540 }
        Slab {
            id: plaque
            anchors.centerIn: parent
            width: 600
            height: 200
            radius: 64
            depth: 18
            color: Theme.gold

            Caption { anchors.centerIn: parent; width: parent.width - 60; key: "PlayClear"; size: 132; color: Theme.ink }
        }
    }
}
