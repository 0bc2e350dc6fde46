import QtQuick
import Plovik

PZUILoginScene {
    anchors.fill: parent
    splash: splash
    versionText: version.uiText
    connectButton: connect
    plovikAnimator: Animator {
        Trigger {
            name: "open"
            SequentialAnimation {
                PropertyAction { target: face; property: "source"; value: "faces/happy" }
                NumberAnimation { target: squash; property: "yScale"; to: 0.84; duration: 110 }
                ParallelAnimation {
                    NumberAnimation { target: squash; property: "yScale"; to: 1.06; duration: 120 }
                    NumberAnimation { target: hop; property: "y"; to: -150; duration: 240; easing.type: Easing.OutQuad }
                }
                NumberAnimation { target: hop; property: "y"; to: 0; duration: 220; easing.type: Easing.InQuad }
                NumberAnimation { target: squash; property: "yScale"; to: 0.88; duration: 70 }
                NumberAnimation { target: squash; property: "yScale"; to: 1; duration: 260; easing.type: Easing.OutBack }
                PropertyAction { target: face; property: "source"; value: "faces/open" }
            }
        }
    }

    Picture { anchors.fill: parent; source: "scenery/night" }
    Wordmark { id: title; y: 330; size: 230 }
    Caption {
        anchors { top: title.bottom; horizontalCenter: parent.horizontalCenter }
        key: "LoginTagline"
        size: Theme.bodyText
        color: Theme.ice
    }

    Picture { x: 60; y: 1170; width: 960; height: 360; source: "scenery/ice_floe" }
    Picture { x: 340; y: 1116; width: 400; height: width; source: "pieces/shadow"; scale: 1 + hop.y / 500 }
    Item {
        x: 240
        y: 758
        width: 600
        height: width
        transform: [
            Scale { id: squash; origin.x: 300; origin.y: 562; xScale: 2 - yScale },
            Translate { id: hop }
        ]

        Picture { anchors.fill: parent; source: "bodies/coral" }
        Picture { id: face; anchors.fill: parent; source: "faces/blink" }
        Picture { anchors.fill: parent; source: "heads/bobble_hat" }
    }

    PushButton {
        id: connect
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1570
        width: 620
        height: 180
        color: Theme.coral
        textSize: Theme.headerText
        key: "LoginConnectButton"
    }
    Caption {
        id: version
        anchors { bottom: parent.bottom; bottomMargin: 40; horizontalCenter: parent.horizontalCenter }
        size: Theme.smallText
        color: Theme.ice
    }

    PZUISplash {
        id: splash
        anchors.fill: parent
        coverImage: cover
        splashImages: [ground, emblem]

        Rectangle { id: ground; anchors.fill: parent; color: Theme.ink }
        Column {
            id: emblem
            anchors.centerIn: parent
            spacing: 30

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 400; height: width; source: "icons/app" }
            Wordmark { size: 150 }
        }
        Rectangle { id: cover; anchors.fill: parent; color: Theme.ink }
    }
}
