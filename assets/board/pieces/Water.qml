import QtQuick
import Plovik

// The water of one cell. Its bed reaches a little under the next, or rounding would open a seam.
Rectangle {
    property bool closed: false

    x: -65
    y: -65
    width: 130
    height: 130
    color: closed ? "#7F92BC" : "#2F8DE8"

    CellPicture { x: 1; y: 1; source: parent.closed ? "pieces/river_closed" : "pieces/river_water" }
}
