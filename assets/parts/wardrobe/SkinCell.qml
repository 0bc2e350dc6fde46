import QtQuick
import Plovik

// A skin on a tile: framed while it is worn, and locked until it is owned.
PZUISkinInventoryItem {
    id: cell

    // Only shows the skin: no mark, no lock and no click.
    property bool isExhibit

    component Tile: Plate { anchors.fill: parent; radius: width * 0.2 }

    width: 200
    height: width
    skinTemplatePresets: [Tables.get("skins/HeadPreset.qml"), Tables.get("skins/BodyPreset.qml"),
        Tables.get("skins/BackgroundPreset.qml")]
    thumbnailImage: thumbnail
    dimRect: isExhibit ? null : lock
    equipMarkRect: isExhibit ? null : mark
    equipButton: isExhibit ? null : button
    lockedButton: isExhibit ? null : locked

    Button {
        id: button
        anchors.fill: parent
        interactable: false
        scale: pressed || locked.pressed ? 0.93 : 1

        Behavior on scale { NumberAnimation { duration: 60 } }
        ClickSound { effect: "CostumeSetClick" }

        Tile { color: Theme.ice }
        Picture {
            id: thumbnail
            anchors { fill: parent; margins: cell.width * 0.07 }
        }
        // Rounds the corners of a thumbnail that fills its square.
        Tile { color: "transparent"; borderColor: Theme.ice; borderWidth: thumbnail.x + 1 }
        Tile {
            id: lock
            visible: false
            color: "#A0F4F8FF"

            Disc {
                anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
                width: 60
                color: Theme.slate

                Icon { anchors.centerIn: parent; width: 38; name: "lock"; tint: Theme.snow }
            }
            // Tells how the skin is won; the tile gives as an owned one does.
            Button {
                id: locked
                anchors.fill: parent

                ClickSound { effect: "ShortClick" }
            }
        }
        Tile {
            id: mark
            visible: false
            color: "transparent"
            borderColor: Theme.green
            borderWidth: 10

            Disc {
                anchors { right: parent.right; bottom: parent.bottom }
                width: 72
                color: Theme.green

                NumberAnimation on scale { running: mark.visible; from: 0; to: 1; duration: 200; easing.type: Easing.OutBack }
                Icon { anchors.centerIn: parent; width: 46; name: "check" }
            }
        }
    }
}
