import QtQuick
import Plovik

// The equipped background, over the whole canvas. It is opaque.
PZIngameBackgroundSkinController {
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    skinTemplatePreset: Tables.get("skins/BackgroundPreset.qml")
    skinParts: SkinPartRow { name: "INGAME_BACKGROUND"; placeholder: scenery.placeholder }

    SkinLayer { id: scenery; fallback: "backgrounds/frozen_lake" }
}
