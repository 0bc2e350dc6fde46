import QtQuick
import Plovik

// A gold ring that draws the eye to the target, and then rests on it.
Item {
    z: 2

    CellPicture { source: "pieces/highlight"; width: 160 }

    SequentialAnimation on scale {
        loops: 4
        NumberAnimation { from: 1; to: 1.22; duration: 420; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 420; easing.type: Easing.InOutSine }
    }
}
