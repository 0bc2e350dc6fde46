import QtQuick
import Plovik

// One of a row of choices: a title, over a note where there is one.
Toggle {
    id: tab

    property alias key: title.key
    readonly property alias title: title
    readonly property alias note: note

    height: note.text === "" ? Theme.touchTarget : 136

    ClickSound { effect: "ShortClick" }

    Slab {
        id: face
        anchors.fill: parent
        radius: 36
        depth: 12
        color: tab.isOn ? Theme.slate : Theme.ice
        sunk: tab.isOn || tab.pressed ? 0.7 : 0

        Column {
            anchors.centerIn: parent
            width: parent.width - 32

            Caption { id: title; width: parent.width; size: 46; color: Theme.inkOn(face.color) }
            Label { id: note; width: parent.width; visible: text !== ""; size: Theme.smallText; color: title.color }
        }
    }
}
