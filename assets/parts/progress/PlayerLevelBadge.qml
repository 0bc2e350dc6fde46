import QtQuick
import Plovik

// The companion's level. A click opens the roadmap.
PZUIPlayerLevel {
    width: Theme.touchTarget
    height: width
    levelTmpText: disc.label
    roadMapButton: button

    Button {
        id: button
        anchors.fill: parent
        scale: pressed ? 0.9 : 1

        ClickSound { effect: "ShortClick" }
        LevelDisc { id: disc; anchors.centerIn: parent }
    }
}
