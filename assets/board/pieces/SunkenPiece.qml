import QtQuick
import Plovik

// What has sunk in a river, and bobs up in its water.
Piece {
    id: piece

    property alias source: picture.source

    onArrived: Effects.play(Effects.splash, piece)

    Water {}
    CellPicture { id: picture; scale: Math.min(1, 1 - 0.7 * piece.change) }
}
