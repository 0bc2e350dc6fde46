import QtQuick
import Plovik

PZUILoginScene {
    anchors.fill: parent
    splash: splash
    versionText: version.uiText
    connectButton: connect
    plovikAnimator: Animator {
        Trigger { name: "open"; onFired: player.isAwake = true }
    }

    Picture { anchors.fill: parent; source: "scenery/night" }
    Wordmark { id: title; y: 330; size: 230 }
    Caption {
        anchors { top: title.bottom; horizontalCenter: parent.horizontalCenter }
        key: "Tagline"
        size: Theme.bodyText
        color: Theme.ice
    }

    Picture { x: 60; y: 1170; width: 960; height: 360; source: "scenery/ice_floe" }
    IdleAvatar { id: player; x: 240; y: 758; width: 600; isAwake: false }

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
