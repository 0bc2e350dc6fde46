import QtQuick
import Plovik

// The game's basic shape: flat and rounded, with one darker edge below. Children lie on its face.
Item {
    id: slab

    default property alias content: face.data
    property color color: Theme.snow
    property color edgeColor: color.hslLightness > 0.9 ? Theme.mist : Qt.darker(color, 1.35)
    property real radius: Theme.radius
    property real depth: 14
    // How far the face is pressed down, from 0 to 1.
    property real sunk: 0

    // The edge shows only below the face's lower corners, so only that band of it is drawn: a card
    // that springs in is drawn anew in every frame.
    Item {
        y: slab.height - slab.radius
        width: slab.width
        height: slab.radius + slab.depth
        clip: true

        // Its lower corners and the sides above them, all of it that shows: a card's whole edge would
        // cost as much to draw as its face.
        Plate {
            y: slab.depth + slab.radius - height
            width: slab.width
            height: Math.min(slab.height, 2 * slab.radius + slab.depth)
            radius: slab.radius
            color: slab.edgeColor
        }
    }
    Plate {
        id: face
        y: slab.sunk * (slab.depth - 3)
        width: slab.width
        height: slab.height
        radius: slab.radius
        color: slab.color
    }
}
