import QtQuick
import Plovik

// What every piece answers, as three numbers for its pictures to follow. All three are 0 at rest.
// Pieces lie in layers: 1 in the floor, 3 standing on it, 4 loose, and 5 the player's.
Animator {
    id: piece

    property bool isActive: true

    // Rises to 1 as the piece leaves the board.
    property real gone: isActive ? 0 : 1
    // Falls from 1 once the piece has taken another's place; `sense` is -1 when an undo put it there.
    property real change: 0
    property int sense: 1
    // Springs back from 1 after a reset.
    property real shrink: 0

    // A move, and not an undo, has put the piece in another's place.
    signal arrived()

    z: 1
    opacity: 1 - gone * gone

    Behavior on gone {
        id: leaving
        // A piece that comes back is on its way again a frame later.
        NumberAnimation { duration: leaving.targetValue > 0 ? 260 : 80 }
    }

    NumberAnimation {
        id: settling
        target: piece
        property: "change"
        from: 1
        to: 0
        duration: 260
        easing.type: Easing.OutBack
    }
    Trigger { name: "ChangeClass_Forward"; animation: settling; onFired: piece.arrived() }
    Trigger { name: "ChangeClass_Backward"; animation: settling; onFired: piece.sense = -1 }
    Trigger {
        name: "OnReset"
        NumberAnimation { target: piece; property: "shrink"; from: 1; to: 0; duration: 220; easing.type: Easing.OutBack }
    }
}
