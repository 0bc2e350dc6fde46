import QtQuick
import Plovik

// A trap, whose teeth whirl when it is struck and roll as it slides.
MovingPiece {
    id: piece

    art: [
        CellPicture { source: "pieces/trap_block"; scale: 1 + 0.25 * piece.change },
        CellPicture {
            source: "pieces/trap_teeth"
            transform: Rotation {
                origin { x: 64; y: 57 }
                // A whole number of turns on every cell.
                angle: (piece.x + piece.y) * 360 / 128 % 360 + 90 * (piece.jolt + piece.change)
            }
        }
    ]
}
