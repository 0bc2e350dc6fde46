import QtQuick
import Plovik

// A lying log. It swings into its place when it falls over or is turned.
MovingPiece {
    id: piece

    property real angle

    art: CellPicture {
        source: "pieces/log_lying"
        rotation: piece.angle - 70 * piece.sense * piece.change
    }
}
