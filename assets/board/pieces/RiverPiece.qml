import QtQuick
import Plovik

// A cell of a river. Its water never moves, since no floor lies beneath it.
Piece {
    id: piece

    // Clockwise from the right.
    property real angle
    property bool closed: false

    onArrived: if (closed) Effects.play(Effects.splash, piece, { count: 3 })

    Water { closed: piece.closed }
    Item {
        rotation: piece.angle

        CellPicture {
            x: -64 - 26 * piece.sense * piece.change
            source: "pieces/river_chevrons"
        }
    }
}
