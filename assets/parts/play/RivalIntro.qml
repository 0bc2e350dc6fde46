import QtQuick
import Plovik

// A competition's intro: the player and the rival slide in to face each other.
IntroRibbon {
    id: intro

    readonly property alias player: player
    readonly property alias rival: rival
    readonly property alias rivalName: rivalName

    bandHeight: 600
    color: "#5A34B8"

    Avatar { id: player; x: -280 + 360 * intro.pop; y: 30; width: 340; height: width }
    Avatar { id: rival; x: parent.width - width - player.x; y: 30; width: 340; height: width }
    Caption {
        anchors.horizontalCenter: player.horizontalCenter
        y: 372
        key: "IntroYou"
        size: Theme.buttonText
    }
    Label {
        id: rivalName
        anchors.horizontalCenter: rival.horizontalCenter
        y: 372
        width: 440
        height: 70
        size: Theme.buttonText
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        width: 220
        height: width
        scale: intro.pop
        source: "icons/items/versus_badge"
    }
    Caption { x: Theme.margin; y: 490; width: parent.width - 2 * x; key: "IntroCompetitionLine"; color: Theme.gold }
}
