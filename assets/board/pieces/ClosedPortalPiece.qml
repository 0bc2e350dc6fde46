import QtQuick
import Plovik

// A portal of kind "a" or "b" that has just been used. Both ends flash, to show the jump.
FloorPiece {
    id: piece

    property string kind

    source: "pieces/portal_" + kind + "_closed"
    former: "pieces/portal_" + kind + "_base"
    onArrived: Effects.play(Effects.twinkles, piece, { tint: kind === "a" ? Theme.violet : "#EC4899" })
}
