import QtQuick
import Plovik

// One throw of confetti from this point, each time that it becomes visible.
Item {
    id: confetti

    property real reach: 480
    property real time: 1

    NumberAnimation on time { running: confetti.visible; from: 0; to: 1; duration: 1300 }

    Repeater {
        model: 20

        Picture {
            // The golden angle spreads any number of pieces evenly.
            readonly property real angle: index * 2.4
            readonly property real way: confetti.reach * (0.55 + index % 4 * 0.15) * (1 - Math.pow(1 - confetti.time, 4))

            x: Math.cos(angle) * way - width / 2
            y: Math.sin(angle) * way * 0.6 + 220 * confetti.time * confetti.time - height / 2
            width: 52
            height: width
            visible: confetti.time < 1
            opacity: Math.min(1, 4 * (1 - confetti.time))
            rotation: index * 50 + confetti.time * (index % 2 ? 400 : -400)
            source: "particles/confetti_" + ["coral", "gold", "green", "blue", "violet"][index % 5]
        }
    }
}
