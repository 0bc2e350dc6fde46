import QtQuick
import Plovik

// A whirlpool, which spins itself away when it has turned something.
Piece {
    id: piece

    property bool clockwise: true

    scale: 1 - 0.6 * gone - 0.4 * shrink
    transform: Scale { xScale: piece.clockwise ? 1 : -1 }
    onIsActiveChanged: if (!isActive) Effects.play(Effects.splash, piece)

    CellPicture { source: "pieces/whirlpool_pool" }
    Item {
        rotation: 270 * piece.gone - 120 * piece.shrink

        CellPicture { source: "pieces/whirlpool_swirl" }
        CellPicture { source: "pieces/whirlpool_arrows" }
    }
}
