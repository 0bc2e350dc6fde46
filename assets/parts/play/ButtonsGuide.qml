import QtQuick
import Plovik

// The second lesson: what undo, reset and the hint do, and the quick ways to the first two.
Row {
    component Tip: Plate {
        id: tip

        property alias icon: glyph.name
        property alias nameKey: name.key
        property alias lineKey: line.key
        property string keyCap

        width: 320
        height: 128
        radius: 32
        color: Theme.ink

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            spacing: 12

            Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; width: 44; tint: Theme.gold }
            Caption { id: name; size: 44 }
            PZPlatformSwitcher {
                width: 56
                height: width
                showInEditor: tip.keyCap !== ""

                Picture { anchors.fill: parent; source: tip.keyCap && "icons/items/" + tip.keyCap }
            }
        }
        Caption { id: line; x: 12; y: 72; width: parent.width - 24; size: 32; color: Theme.ice }
    }

    spacing: 12

    Tip { icon: "undo"; nameKey: "GuideUndo"; lineKey: "GuideUndoLine"; keyCap: "key_z" }
    Tip { icon: "reset"; nameKey: "GuideReset"; lineKey: "GuideResetLine"; keyCap: "key_r" }
    Tip { icon: "hint"; nameKey: "GuideHint"; lineKey: "GuideHintLine" }
}
