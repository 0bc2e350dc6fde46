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
    // Whether it shows that it is off by fading, whole and where it stands, rather than by paling
    // and sinking.
    property bool fades
    readonly property bool looksOff: !interactable && !fades
    readonly property color inkColor: looksOff ? Theme.softInk : Theme.inkOn(color)

    width: 420
    height: 140

    data: [
        ClickSound { id: click },
        Item {
            // As large as all that shows of it, the edge below too, so as to fade as one picture.
            width: parent.width
            height: parent.height + slab.depth
            opacity: button.fades && !button.interactable ? 0.45 : 1

            FadeAsOne {}
            Slab {
                id: slab
                width: parent.width
                height: button.height
                color: button.looksOff ? Theme.ice : button.color
                sunk: button.pressed ? 1 : button.looksOff ? 0.6 : 0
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
        }
    ]
}
