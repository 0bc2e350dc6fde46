import QtQuick
import Plovik

// What a popup stands in: it keeps presses from the scene at once, and shows its veil once the
// card's pictures are drawn, a few frames later, and in the next frame its card, which springs in.
// Children stack from top to bottom below the header; give each `width: parent.width`. What else
// moves as the popup opens starts on `shown`.
InputBlocker {
    id: frame

    default property alias content: stack.data
    property alias headerKey: header.key
    property alias spacing: stack.spacing
    property real cardWidth: 920
    property bool hasCloseButton: false
    readonly property alias card: card
    readonly property alias header: header
    readonly property alias closeButton: cross
    readonly property alias shown: curtain.up

    // Runs the action as the card shows: at once when it already does.
    function whenShown(action) {
        if (shown)
            action()
        else
            curtain.upChanged.connect(action)
    }

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    data: [
        // A frame ahead of the card, since either redraws much.
        Rectangle {
            anchors.fill: parent
            visible: curtain.drawn
            color: "#B8141938"
        },
        Curtain {
            id: curtain
            anchors.fill: parent

            // The card's face without its rounded corners, just under it, where not one pixel of it
            // shows. The software renderer draws nothing behind an opaque rectangle, so the veil and
            // the scene under the card are left alone while the card springs in or its parts move.
            Rectangle {
                anchors.centerIn: card
                width: card.width - card.radius
                height: card.height - card.radius
                scale: card.scale
                visible: card.visible && card.color.a === 1
                color: card.color
            }
            Slab {
                id: card
                anchors.centerIn: parent
                width: frame.cardWidth
                height: stack.height + 128
                radius: 64
                depth: 18

                NumberAnimation on scale { running: frame.shown; from: 0.82; to: 1; duration: 220; easing.type: Easing.OutBack }

                Column {
                    id: stack
                    x: 56
                    y: 60
                    width: parent.width - 112
                    spacing: 44

                    Caption {
                        id: header
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - (frame.hasCloseButton ? 140 : 0)
                        visible: key !== ""
                        size: Theme.headerText
                        color: Theme.ink
                    }
                }
                IconButton {
                    id: cross
                    x: parent.width - width + 20
                    y: -32
                    width: Theme.touchTarget
                    visible: frame.hasCloseButton
                    color: Theme.slate
                    icon: "close"
                    sound: "PopupClose"
                }
            }
        }
    ]
}
