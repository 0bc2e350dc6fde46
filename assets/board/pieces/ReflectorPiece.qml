import QtQuick
import Plovik

// A reflector, which swings a quarter turn clockwise into its place, and back for an undo.
Piece {
    id: piece

    property alias source: blade.source
    property alias pivot: base.source
    property real angle

    z: 3
    scale: 1 - 0.4 * shrink

    CellPicture { id: base }
    CellPicture { id: blade; rotation: piece.angle - 90 * piece.sense * piece.change }
}
