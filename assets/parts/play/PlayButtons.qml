import QtQuick
import Plovik

// The buttons under the board, which the first guide takes away and the second presents.
Animator {
    id: body

    readonly property alias undo: undo
    readonly property alias reset: reset
    readonly property alias skins: skins
    readonly property alias hint: hint
    readonly property alias showsTips: tips.visible

    height: 150

    Trigger {
        name: "Hide"

        SequentialAnimation {
            NumberAnimation { target: bar; property: "y"; to: 320; duration: 160; easing.type: Easing.InCubic }
            PropertyAction { target: bar; property: "visible"; value: false }
        }
    }
    Trigger {
        name: "Appear"
        onFired: bar.visible = tips.visible = true

        ParallelAnimation {
            NumberAnimation { target: bar; property: "y"; from: 320; to: 0; duration: 360; easing.type: Easing.OutBack }
            NumberAnimation { target: tips; property: "scale"; from: 0; to: 1; duration: 480; easing.type: Easing.OutBack }
        }
    }

    ButtonsGuide { id: tips; y: -height - 24; visible: false }
    Item {
        id: bar
        width: parent.width
        height: parent.height

        Row {
            spacing: 32

            IconButton { id: undo; icon: "undo" }
            IconButton { id: reset; icon: "reset" }
            SkinButton { id: skins }
        }
        HintButton { id: hint; anchors.right: parent.right }
    }
}
