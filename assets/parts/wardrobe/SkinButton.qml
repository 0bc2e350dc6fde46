import QtQuick
import Plovik

// The way to the skins, which shows the player as they are dressed. While `emphasis` says so it
// wears a mark, and wiggles a few times.
IconButton {
    readonly property alias emphasis: emphasis
    readonly property alias look: look

    sound: "CostumeClick"

    Animator { id: emphasis; property bool isEmphasized }

    Item {
        anchors { fill: parent; margins: 10 }

        Avatar { id: look; width: parent.width }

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
