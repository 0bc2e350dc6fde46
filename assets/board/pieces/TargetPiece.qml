import QtQuick
import Plovik

Piece {
    id: piece

    z: 3
    scale: 1 - 0.4 * shrink

    CellPicture { source: "pieces/target_ring" }
    CellPicture { source: "pieces/target_flag"; rotation: -40 * piece.shrink }
}
