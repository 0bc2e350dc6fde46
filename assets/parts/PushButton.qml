import QtQuick
import Plovik

// A button that sinks under the finger, with an icon, a caption or both. Children lie on its face.
Button {
    id: button

    default property alias content: slab.content
    property color color: Theme.snow
    property string icon
    property real iconSize: 72
    property alias key: caption.key
    property alias textSize: caption.size
    property alias sound: click.effect
    readonly property alias label: caption
    readonly property color inkColor: interactable ? Theme.inkOn(color) : Theme.softInk

    width: 420
    height: 140

    data: [
        ClickSound { id: click },
        Slab {
            id: slab
            anchors.fill: parent
            color: button.interactable ? button.color : Theme.ice
            sunk: button.pressed ? 1 : button.interactable ? 0 : 0.6
            Behavior on sunk { NumberAnimation { duration: 60 } }

            Row {
                anchors.centerIn: parent
                spacing: 20

                Icon {
                    id: glyph
                    anchors.verticalCenter: parent.verticalCenter
                    visible: button.icon !== ""
                    width: button.iconSize
                    name: button.icon
                    tint: button.inkColor
                }
                Caption {
                    id: caption
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text !== ""
                    width: Math.min(implicitWidth, button.width - 56 - (glyph.visible ? glyph.width + 20 : 0))
                    size: Theme.buttonText
                    color: button.inkColor
                }
            }
        }
    ]
}
