import QtQuick
import Plovik

PZUISandboxScene {
    anchors.fill: parent
    mapTitleText: title.uiText
    nextButton: next
    previousButton: previous
    lobbyButton: home

    BackgroundSkin {}

    IconButton { id: home; x: Theme.margin; y: 56; width: Theme.touchTarget; icon: "home" }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: home.verticalCenter
        key: "SandboxHeader"
        size: Theme.bodyText
        color: Theme.snow
    }

    IconButton { id: previous; x: Theme.margin; y: 240; icon: "back" }
    Caption {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: next.verticalCenter
        width: 620
        size: 104
        color: Theme.snow
    }
    IconButton {
        id: next
        x: parent.width - width - Theme.margin
        y: previous.y
        icon: "next"
        color: Theme.coral
    }

    Board { x: 30; y: 450; width: 1020; height: 1140 }
}
