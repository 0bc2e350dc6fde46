import QtQuick
import Plovik

// The treasure box, and the clears counted towards opening it.
PZUITreasureBoxProgressBar {
    width: 800
    height: 130
    fillSeconds: 1.5
    amountTmpText: amount
    amountDiffTmpText: gain
    barImage: bar
    boxAnimator: Animator {
        id: motion

        property int addedAmount

        Trigger {
            name: "wiggle"
            SequentialAnimation {
                NumberAnimation { target: box; property: "rotation"; to: -14; duration: 80 }
                NumberAnimation { target: box; property: "rotation"; to: 0; duration: 520; easing.type: Easing.OutElastic }
            }
        }
        Trigger {
            name: "open"
            SequentialAnimation {
                NumberAnimation { target: box; property: "scale"; to: 0.75; duration: 300; easing.type: Easing.InQuad }
                PropertyAction { target: box; property: "source"; value: "icons/items/treasure_open" }
                PropertyAction { target: glow; property: "visible"; value: true }
                ScriptAction { script: sounds.playEffect("CostumeSetClick") }
                ParallelAnimation {
                    NumberAnimation { target: box; property: "scale"; from: 1.7; to: 1; duration: 450; easing.type: Easing.OutBack }
                    NumberAnimation { target: glow; property: "scale"; from: 1.8; to: 1; duration: 600 }
                }
            }
        }
    }

    PZUISoundPlayer { id: sounds }
    Picture {
        id: glow
        anchors.centerIn: box
        width: box.width * 2
        height: width
        visible: false
        source: "scenery/glow"
    }
    Picture {
        id: box
        width: parent.height
        height: width
        source: "icons/items/treasure_closed"
    }
    FillBar {
        id: bar
        anchors { left: box.right; leftMargin: 20; right: amount.left; rightMargin: 24 }
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.gold
    }
    Label {
        id: amount
        anchors.right: parent.right
        width: 150
        height: parent.height
        align: Qt.AlignLeft
    }
    Pill {
        x: box.width * 0.68
        y: -8
        width: gain.width + 28
        height: 48
        color: Theme.snow
        scale: motion.addedAmount > 0 ? 1 : 0
        Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutBack } }

        Label { id: gain; anchors.centerIn: parent; size: 34; color: Theme.ink }
    }
}
