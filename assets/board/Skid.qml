import QtQuick
import Plovik

// The track of one cell of a slide, which melts away: it lets the eye follow a fast, winding move.
Item {
    id: skid

    Plate {
        x: -width / 2
        y: -height / 2
        width: 128 + height
        height: 52
        radius: 26
        color: "#B4DDFB"
        transform: Scale {
            origin.y: 26
            NumberAnimation on yScale { from: 1; to: 0; duration: 320; onFinished: skid.destroy() }
        }
    }
}
