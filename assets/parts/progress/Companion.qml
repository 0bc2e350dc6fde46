import QtQuick
import Plovik

// The companion, hovering under its level.
PZUITiklo {
    id: companion

    property alias showsLevel: tag.visible

    component Model: TikloModelRow {
        id: row

        property int from

        requiredLevel: from
        tikloTemplate: Component {
            Picture {
                anchors.fill: parent
                source: "companion/level_" + String(row.from).padStart(2, "0")
            }
        }
    }

    width: 300
    height: width + 80
    levelTmpText: level
    tikloPlaceHolder: model
    roadmapButton: button
    levelItems: [
        Model { from: 1 }, Model { from: 2 }, Model { from: 3 }, Model { from: 4 },
        Model { from: 5 }, Model { from: 6 }, Model { from: 7 }, Model { from: 8 },
        Model { from: 9 }, Model { from: 10 }, Model { from: 11 }, Model { from: 12 },
        Model { from: 13 }, Model { from: 14 }, Model { from: 15 }, Model { from: 16 },
        Model { from: 17 }, Model { from: 18 }, Model { from: 19 }, Model { from: 20 }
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
    Pill {
        id: tag
        anchors.horizontalCenter: parent.horizontalCenter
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
