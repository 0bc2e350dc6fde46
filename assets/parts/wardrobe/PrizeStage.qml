import QtQuick
import Plovik

// A patch of night sky with rays, on which a popup shows what has been won.
Plate {
    id: stage

    // Turns the rays up, and throws confetti.
    property bool isLit: true
    // Until then the rays and the confetti wait, as they do behind a popup's curtain.
    property bool isShown: true

    width: parent.width
    height: 640
    radius: Theme.radius
    color: "#434AA6"

    // The rays are a disc in their square, so the square can hold them however they turn: what they
    // draw anew in each frame is no larger than it.
    Item {
        anchors.centerIn: parent
        width: parent.height - 16
        height: width
        clip: true

        Picture {
            anchors.fill: parent
            source: "scenery/burst"

            NumberAnimation on rotation { running: stage.isLit && stage.isShown; from: -90; to: 0; duration: 1200; easing.type: Easing.OutCubic }
        }
    }
    Picture {
        anchors.centerIn: parent
        width: parent.height
        height: width
        visible: stage.isLit
        source: "scenery/glow"
    }
    Confetti { anchors.centerIn: parent; z: 1; visible: stage.isLit && stage.isShown }
}
