import QtQuick
import Plovik

// A wall. One that a trap leaves behind comes down with a thud.
Piece {
    id: piece

    z: 3
    onArrived: Effects.play(Effects.shards, piece)

    CellPicture { source: "pieces/wall"; scale: 1 + 0.4 * piece.change }
}
