import QtQuick
import Plovik

// The companion, hovering under its level.
PZUITiklo {
    id: companion

    property alias showsLevel: tag.visible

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
    readonly property Item shown: model.children.length > 0 ? model.children[model.children.length - 1] : null

    width: 300
    height: width + 80
    levelTmpText: level
    tikloPlaceHolder: model
    roadmapButton: button
    levelItems: [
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

    Picture {
        x: (parent.width - width) / 2
        y: parent.height - height / 2 - 12
        width: parent.width * 0.6
        height: width
        source: "pieces/shadow"
    }
    Item {
        id: model
        y: 80
        width: parent.width
        height: width
        scale: button.pressed ? 0.92 : 1

        // It bobs a few times and then rests, so that a screen left open is not repainted for ever.
        SequentialAnimation on y {
            loops: 6
            NumberAnimation { to: 64; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { to: 80; duration: 900; easing.type: Easing.InOutSine }
        }
    }
    // Just over the drawing at the top of its bob.
    Pill {
        id: tag
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(0, 64 + model.height * (companion.shown ? companion.shown.drawingTop : 0) - height - 6)
        width: 170
        height: 64

        Label { id: level; anchors.centerIn: parent; size: Theme.smallText }
    }
    Button {
        id: button
        anchors.fill: parent
        onClicked: if (companion.canOpenRoadmap) sounds.playEffect("ShortClick")

        PZUISoundPlayer { id: sounds }
    }
}
