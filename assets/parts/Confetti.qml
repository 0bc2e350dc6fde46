import QtQuick
import Plovik

// One throw of confetti from this point, each time that it becomes visible.
Scatter {
    id: confetti

    sources: ["particles/confetti_coral", "particles/confetti_gold", "particles/confetti_green",
        "particles/confetti_blue", "particles/confetti_violet"]
    // 52 pixels for the 64 units of the square in which each piece was drawn.
    pieceScale: 52 / 64

    NumberAnimation on time { running: confetti.visible; from: 0; to: 1; duration: 1300 }
}
