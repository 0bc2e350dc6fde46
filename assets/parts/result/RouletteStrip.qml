import QtQuick
import Plovik

// The roulette: up to eight pockets in a row, and the arrow that swings below them.
PZUIRoulette {
    id: roulette

    readonly property var slots: Array.from(row.children)
    readonly property var rates: slots.map(slot => slot.rate).filter(rate => rate > 0)
    readonly property real lowestRate: Math.min(...rates)
    readonly property real highestRate: Math.max(...rates)
    readonly property bool hasStopped: slots.some(slot => slot.isSelected)
    readonly property real handleX: handle.value * width
    readonly property alias isSpecial: look.isSpecial

    height: 180
    travelSeconds: 1.25
    animator: Animator { id: look; property bool isSpecial }
    slider: Slider { id: handle }
    items: row.children

    Row {
        id: row
        width: parent.width
        height: 128

        RoulettePocket { strip: roulette }
        RoulettePocket { strip: roulette }
        RoulettePocket { strip: roulette }
        RoulettePocket { strip: roulette }
        RoulettePocket { strip: roulette }
        RoulettePocket { strip: roulette }
        RoulettePocket { strip: roulette }
        RoulettePocket { strip: roulette }
    }
    Icon {
        x: roulette.handleX - width / 2
        y: row.height - 12
        width: 68
        name: "play"
        rotation: -90
    }
}
