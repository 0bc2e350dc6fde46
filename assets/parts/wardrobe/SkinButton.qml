import QtQuick
import Plovik

// The way to the skins. While `emphasis` says so it wears a mark, and wiggles a few times.
IconButton {
    readonly property alias emphasis: emphasis

    sound: "CostumeClick"

    Animator { id: emphasis; property bool isEmphasized }

    Item {
        anchors { fill: parent; margins: 10 }

        Repeater {
            model: ["bodies/penguin", "faces/open", "heads/crown"]

            Picture { anchors.fill: parent; source: modelData }
        }

        SequentialAnimation on rotation {
            running: emphasis.isEmphasized
            loops: 4
            alwaysRunToEnd: true

            PauseAnimation { duration: 900 }
            NumberAnimation { to: -16; duration: 90 }
            NumberAnimation { to: 0; duration: 600; easing.type: Easing.OutElastic }
        }
    }

    Disc {
        x: parent.width - 44
        y: -20
        width: 64
        visible: emphasis.isEmphasized
        color: Theme.red

        Label { anchors.centerIn: parent; text: "!"; size: 46 }
    }
}
