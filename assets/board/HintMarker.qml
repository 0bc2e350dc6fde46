import QtQuick
import Plovik

// A ring on the cell where the next move should end. It lies above whatever stands there now.
Item {
    z: 6

    CellPicture { source: "pieces/highlight"; tint: Theme.coral; width: 148 }
    Picture {
        x: 4
        width: 76
        height: width
        source: "icons/items/hint"

        SequentialAnimation on y {
            loops: 3
            NumberAnimation { from: -84; to: -104; duration: 260; easing.type: Easing.OutQuad }
            NumberAnimation { to: -84; duration: 260; easing.type: Easing.InQuad }
        }
    }

    NumberAnimation on scale { from: 1.7; to: 1; duration: 260; easing.type: Easing.OutBack }
}
