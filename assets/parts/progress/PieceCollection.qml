import QtQuick
import Plovik

// A slot for each kind of piece, filled from the level that brings it.
PZUITikloLevelCollection {
    id: collection

    readonly property QtObject preset: Tables.get("parts/progress/LevelPreset.qml")

    component Slot: Item {
        id: slot

        property int level
        readonly property TikloMarkRow mark: TikloMarkRow { requiredLevel: slot.level; activeRect: tile }

        width: 64
        height: width

        Disc { anchors.centerIn: parent; width: 20; color: "#59FFFFFF" }
        Plate {
            id: tile
            anchors.fill: parent
            radius: 16
            color: Theme.frost
            visible: false

            LevelPicture { anchors.margins: 4; layers: collection.preset.levels[slot.level - 1].layers }
        }
    }

    width: 984
    height: 92
    levelItems: Array.from(slots.children, slot => slot.mark)

    Plate { anchors.fill: parent; radius: 30; color: Theme.shade }
    Row {
        id: slots
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Slot { level: 1 }
        Slot { level: 2 }
        Slot { level: 3 }
        Slot { level: 4 }
        Slot { level: 5 }
        Slot { level: 6 }
        Slot { level: 8 }
        Slot { level: 10 }
        Slot { level: 12 }
        Slot { level: 14 }
        Slot { level: 15 }
        Slot { level: 17 }
        Slot { level: 19 }
    }
    // It leads to the roadmap, which the bars and the pills beside it do not.
    Icon {
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        width: 48
        name: "next"
        tint: Theme.snow
    }
}
