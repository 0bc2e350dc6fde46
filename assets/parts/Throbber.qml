import QtQuick
import Plovik

// The busy indicator. It takes presses at once, but shows only when the wait is long enough to
// be felt.
PZUIThrobber {
    z: 20
    animator: Animator {
        id: busy
        property bool isOn
        // Switched off and on within one frame, as between two attempts, it is still the same wait.
        property bool isWaiting
        onIsOnChanged: Qt.callLater(() => isWaiting = isOn)
        onIsWaitingChanged: veil.opacity = 0
    }

    InputBlocker {
        width: Theme.canvasWidth
        height: Theme.canvasHeight
        visible: busy.isOn

        Rectangle {
            id: veil
            anchors.fill: parent
            color: "#66141938"
            opacity: 0

            Plate {
                anchors.centerIn: parent
                width: 220
                height: width
                radius: 64
                color: Theme.ink

                Picture {
                    anchors.centerIn: parent
                    width: 140
                    height: width
                    source: "particles/snowflake"
                    NumberAnimation on rotation {
                        running: busy.isWaiting
                        loops: Animation.Infinite
                        from: 0; to: 360; duration: 1800
                    }
                }
            }
        }
        SequentialAnimation {
            running: busy.isWaiting
            PauseAnimation { duration: 700 }
            NumberAnimation { target: veil; property: "opacity"; to: 1; duration: 200 }
        }
    }
}
