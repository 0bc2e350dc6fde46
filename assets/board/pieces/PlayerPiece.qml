import QtQuick
import Plovik

// The player's piece. Caught in an endless slide, it stays as a dizzy ghost until an undo.
MovingPiece {
    id: piece

    property int canNotMoveDirection
    property bool isClear

    property point refusedHeading
    // Falls from 1 after a move that could not be made.
    property real refusal: 0
    property real hop: 0

    z: 5
    opacity: 1 - 0.5 * gone
    onIsClearChanged: {
        if (!isClear) return
        // Beside the board's holder, so that it goes on falling over the next board.
        Effects.play(Effects.confetti, parent, { x: parent.x + x, y: parent.y + y })
    }

    art: [
        CellPicture { y: -12; width: 112; source: "pieces/shadow"; scale: 1 - 0.4 * piece.hop },
        Avatar {
            readonly property real nudge: 20 * piece.refusal * Math.cos(5 * Math.PI * (1 - piece.refusal))

            x: -80 + nudge * piece.refusedHeading.x
            y: -92 + nudge * piece.refusedHeading.y - 56 * piece.hop
            width: 160
            rotation: 12 * piece.lean * piece.heading.x
            face: !piece.isActive ? "dizzy"
                : piece.isClear ? "happy"
                : piece.refusal > 0 && !piece.sliding ? "ouch"
                : piece.squash > 0.3 || piece.jolt > 0.3 ? "blink" : "open"
        }
    ]

    // It pops up on a new board, so that the eye finds it first.
    NumberAnimation on shrink { from: 1; to: 0; duration: 300; easing.type: Easing.OutBack }

    SequentialAnimation {
        running: piece.isClear
        loops: 3
        alwaysRunToEnd: true
        NumberAnimation { target: piece; property: "hop"; to: 1; duration: 170; easing.type: Easing.OutQuad }
        NumberAnimation { target: piece; property: "hop"; to: 0; duration: 170; easing.type: Easing.InQuad }
    }

    Trigger {
        name: "CanNotMove"
        onFired: piece.refusedHeading = piece.headingOf(piece.canNotMoveDirection)
        NumberAnimation { target: piece; property: "refusal"; from: 1; to: 0; duration: 320 }
    }
}
