import QtQuick
import Plovik

// The water of one cell. Its bed reaches a little under the next, or rounding would open a seam.
Rectangle {
    property bool closed: false

    x: -65
    y: -65
    width: 130
    height: 130
    // Not quite opaque: the software renderer loses the edge of an opaque item between two pixels.
    color: closed ? "#FE7F92BC" : "#FE2F8DE8"

    CellPicture { x: 1; y: 1; source: parent.closed ? "pieces/river_closed" : "pieces/river_water" }
}
