import QtQuick
import Plovik

// A ring of lights that fills while the player holds the board to start again.
Graphic {
    id: hold

    width: 380
    height: 400

    Plate { anchors.fill: parent; radius: 64; color: "#E6232B57" }
    Item {
        x: parent.width / 2
        y: 164

        Icon { anchors.centerIn: parent; width: 112; name: "reset"; tint: Theme.snow }
        Repeater {
            model: 16

            Disc {
                required property int index

                x: 110 * Math.sin(index * Math.PI / 8) - radius
                y: -110 * Math.cos(index * Math.PI / 8) - radius
                width: 30
                color: Theme.mint
                opacity: index < hold.fillAmount * 16 ? 1 : 0.2
            }
        }
    }
    Caption { x: 24; y: 316; width: parent.width - 48; key: "PlayHoldToReset"; size: Theme.smallText }
}
