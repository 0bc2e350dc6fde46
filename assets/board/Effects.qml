pragma Singleton
import QtQuick

// What the pieces throw off. It is made here because it may outlive the piece that caused it.
QtObject {
    // By file, since a singleton cannot name the types of its own module.
    readonly property Component burst: Qt.createComponent("Burst.qml")
    readonly property Component track: Qt.createComponent("Skid.qml")
    readonly property Component layer: Component { Item {} }
    // For each holder, its layers by z. A holder that is gone reads as null.
    property var layers: []

    readonly property var snow: ({ looks: ["snow_puff"], count: 4, size: 46, reach: 120, spread: 240, duration: 300, z: 3.8 })
    readonly property var shards: ({ looks: ["ice_shard"], size: 38, reach: 100, fall: 50, spin: 200, duration: 400 })
    readonly property var splash: ({ looks: ["splash"], count: 5, size: 38, reach: 105, spread: 170, fall: 80, duration: 420 })
    readonly property var sparks: ({ looks: ["spark"], count: 7, size: 44, reach: 110, duration: 400 })
    readonly property var twinkles: ({ looks: ["twinkle"], count: 5, size: 44, reach: 100 })
    readonly property var confetti: ({
        looks: ["confetti_coral", "confetti_gold", "confetti_green", "confetti_blue", "confetti_violet"],
        count: 20, size: 44, reach: 330, spread: 230, fall: 260, spin: 420, duration: 1000
    })

    // A burst beside the item and at its place, over the pieces, unless the changes say otherwise.
    function play(kind, item, changes) {
        const properties = Object.assign({ x: item.x, y: item.y, z: 8 }, kind, changes)
        burst.createObject(layerOf(item.parent, properties.z), properties)
    }

    // The track from a point to where the piece now stands, over the floor and under the pieces.
    function skid(piece, from) {
        track.createObject(layerOf(piece.parent, 0.5), {
            x: (piece.x + from.x) / 2, y: (piece.y + from.y) / 2, rotation: piece.y === from.y ? 0 : 90
        })
    }

    // An item at the holder's origin, at that z among its children, made once. Each change to the
    // list of a holder's children has the renderer take up all of them anew, and a board holds many.
    function layerOf(holder, z) {
        layers = layers.filter(entry => entry.holder)
        let entry = layers.find(entry => entry.holder === holder)
        if (!entry) {
            entry = { holder: holder, byZ: {} }
            layers.push(entry)
        }
        if (!entry.byZ[z]) entry.byZ[z] = layer.createObject(holder, { z: z })
        return entry.byZ[z]
    }
}
