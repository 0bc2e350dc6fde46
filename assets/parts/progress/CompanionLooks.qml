import QtQuick
import Plovik

// The companion's drawing from each level on.
QtObject {
    component Model: TikloModelRow {
        id: row

        property int from
        // How far down its square the drawing begins, which it does lower while it is small.
        property real drawingTop

        requiredLevel: from
        tikloTemplate: Component {
            Picture {
                readonly property real drawingTop: row.drawingTop

                anchors.fill: parent
                source: "companion/level_" + String(row.from).padStart(2, "0")
            }
        }
    }
    readonly property list<QtObject> models: [
        Model { from: 1; drawingTop: 0.40 }, Model { from: 2; drawingTop: 0.25 },
        Model { from: 3; drawingTop: 0.24 }, Model { from: 4; drawingTop: 0.19 },
        Model { from: 5; drawingTop: 0.14 }, Model { from: 6; drawingTop: 0.13 },
        Model { from: 7; drawingTop: 0.13 }, Model { from: 8; drawingTop: 0.12 },
        Model { from: 9; drawingTop: 0.12 }, Model { from: 10; drawingTop: 0.11 },
        Model { from: 11; drawingTop: 0.11 }, Model { from: 12; drawingTop: 0.10 },
        Model { from: 13; drawingTop: 0.09 }, Model { from: 14; drawingTop: 0.09 },
        Model { from: 15; drawingTop: 0.08 }, Model { from: 16; drawingTop: 0.08 },
        Model { from: 17; drawingTop: 0.07 }, Model { from: 18; drawingTop: 0.07 },
        Model { from: 19; drawingTop: 0.06 }, Model { from: 20; drawingTop: 0.02 }
    ]
}
