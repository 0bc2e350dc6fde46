import QtQuick
import Plovik

// The player piece in its skins. It is square, and its feet stand at `footY`.
PZPlovikSkinController {
    id: avatar

    // One of open, blink, happy, sad, ouch and dizzy.
    property string face: "open"
    readonly property real footY: height * 240 / 256

    width: 256
    height: width
    transformOrigin: Item.Bottom
    skinParts: [
        SkinPartRow { name: "PLOVIK_HEAD"; placeholder: head.placeholder; skinTemplatePreset: Tables.get("skins/HeadPreset.qml"); canBeBare: true },
        SkinPartRow { name: "PLOVIK_BODY"; placeholder: body.placeholder; skinTemplatePreset: Tables.get("skins/BodyPreset.qml") }
    ]

    SkinLayer { id: body; fallback: "bodies/coral" }
    Picture { anchors.fill: parent; source: "faces/" + avatar.face }
    SkinLayer { id: head; fallback: "heads/bobble_hat" }
}
