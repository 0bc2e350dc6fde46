import QtQuick
import Plovik

// An open portal of kind "a" or "b". It whirls open.
Piece {
    id: piece

    property string kind

    scale: 1 - 0.7 * change - 0.4 * shrink

    CellPicture { source: "pieces/portal_" + piece.kind + "_base" }
    CellPicture { source: "pieces/portal_" + piece.kind + "_ring"; rotation: -180 * piece.sense * piece.change }
}
