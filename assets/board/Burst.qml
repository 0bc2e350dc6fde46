import QtQuick
import Plovik

// Particles that fly apart from the origin, once. It then removes itself.
Item {
    id: burst

    // Files of particles/, taken in turn.
    property var looks: []
    property var tint
    property int count: 6
    property real size: 36
    property real reach: 80
    // The middle of the fan and its width, in degrees clockwise from the right.
    property real heading: -90
    property real spread: 360
    // How far the particles have dropped by the end.
    property real fall: 0
    property real spin: 0
    property int duration: 340
    property real time: 0
    readonly property real flight: 1 - Math.pow(1 - time, 3)

    NumberAnimation on time { from: 0.04; to: 1; duration: burst.duration; onFinished: burst.destroy() }

    Repeater {
        model: burst.count

        Picture {
            required property int index
            readonly property real angle: (burst.heading + burst.spread * ((index + 0.5) / burst.count - 0.5)) * Math.PI / 180
            // Uneven, but the same every time.
            readonly property real reach: burst.reach * (1 - 0.45 * (index * 0.618 % 1))

            x: Math.cos(angle) * reach * burst.flight - width / 2
            y: Math.sin(angle) * reach * burst.flight + burst.fall * burst.time * burst.time - height / 2
            width: burst.size
            height: width
            scale: 1 - Math.pow(burst.time, 3)
            rotation: burst.spin * (index % 2 ? burst.time : -burst.time) + burst.spin * index / 7
            source: "particles/" + burst.looks[index % burst.looks.length]
            Component.onCompleted: if (burst.tint) tint = burst.tint
        }
    }
}
