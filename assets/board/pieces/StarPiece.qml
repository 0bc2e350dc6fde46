import QtQuick
import Plovik

// A star, which leaps up over whoever collects it.
Piece {
    id: piece

    z: gone > 0 ? 7 : 3
    onIsActiveChanged: if (!isActive) Effects.play(Effects.sparks, piece)

    CellPicture {
        y: -64 - 70 * piece.gone * (2 - piece.gone)
        source: "pieces/star"
        scale: 1 + 0.6 * piece.gone - 0.6 * piece.shrink
        rotation: 72 * (piece.gone - piece.shrink)
    }
}
