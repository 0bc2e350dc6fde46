import QtQuick
import Plovik

// A stage's intro: a ribbon that shoots across the screen with its children on it. It plays when
// it is shown. The scene's view keeps presses from the scene until the intro's time is up.
Item {
    id: intro

    default property alias content: cargo.data
    property real seconds: 1
    property alias color: band.color
    property alias bandHeight: band.height
    property bool dimsScene: true
    // From 0 to 1 with a bounce, once the ribbon is in: for what pops up on it.
    property real pop: 0

    anchors.fill: parent
    visible: false
    onVisibleChanged: if (visible) show.restart()

    data: [
        QtObject { id: dim; property bool on: true },
        Item {
            id: stage
            anchors.fill: parent
            visible: show.running

            Rectangle {
                anchors.fill: parent
                visible: intro.dimsScene && dim.on
                color: "#99141938"
            }
            Rectangle {
                id: band
                anchors.verticalCenter: parent.verticalCenter
                x: -width
                width: parent.width
                height: 420

                Rectangle { y: -12; width: parent.width; height: 12; color: Theme.snow }
                Rectangle { y: parent.height; width: parent.width; height: 12; color: Theme.snow }
                Rectangle { y: parent.height + 12; width: parent.width; height: 14; color: "#40141938" }
                Item { id: cargo; anchors.fill: parent }
            }
        },
        ParallelAnimation {
            id: show

            SequentialAnimation {
                NumberAnimation { target: band; property: "x"; from: -band.width; to: 0; duration: 140; easing.type: Easing.OutCubic }
                PauseAnimation { duration: intro.seconds * 1000 - 220 }
                PropertyAction { target: dim; property: "on"; value: false }
                NumberAnimation { target: band; property: "x"; to: band.width; duration: 120; easing.type: Easing.InCubic }
            }
            SequentialAnimation {
                PauseAnimation { duration: 80 }
                NumberAnimation { target: intro; property: "pop"; from: 0; to: 1; duration: 240; easing.type: Easing.OutBack }
            }
        }
    ]
}
