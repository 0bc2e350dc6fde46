import QtQuick
import Plovik

// A block of ice or a stump: a moving piece that is one picture.
MovingPiece {
    id: piece

    property alias source: picture.source

    art: CellPicture { id: picture; scale: 1 + 0.25 * piece.change }
}
