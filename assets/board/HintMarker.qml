import QtQuick
import Plovik

// A ghost of the player piece on the cell where the next move should end.
Item {
    z: 3.5

    CellPicture { source: "pieces/highlight"; tint: Theme.coral; width: 148 }
    CellPicture { source: "bodies/coral"; tint: "#70FF7A59"; y: -78 }
    CellPicture {
        source: "icons/items/hint"
        width: 72

        SequentialAnimation on y {
            loops: 3
            NumberAnimation { from: -34; to: -54; duration: 260; easing.type: Easing.OutQuad }
            NumberAnimation { to: -34; duration: 260; easing.type: Easing.InQuad }
        }
    }

    NumberAnimation on scale { from: 1.7; to: 1; duration: 260; easing.type: Easing.OutBack }
}
