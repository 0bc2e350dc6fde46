import QtQuick
import Plovik

// Sells the next hint for coins or an advertisement, and counts those received in its corner.
PushButton {
    id: button

    readonly property alias cost: cost
    readonly property alias adMark: adMark
    readonly property alias count: count

    width: 392
    height: 150
    color: Theme.green
    sound: "HintClick"

    Row {
        anchors.centerIn: parent
        spacing: 28

        Icon { anchors.verticalCenter: parent.verticalCenter; width: 84; name: "hint"; tint: button.inkColor }
        CurrencyAmount {
            id: cost
            anchors.verticalCenter: parent.verticalCenter
            size: 64
            color: button.inkColor
            isAbsolute: true
        }
        Row {
            id: adMark
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            Picture { width: 84; height: width; source: "icons/items/video" }
            Caption { anchors.verticalCenter: parent.verticalCenter; key: "PlayHintForAd"; size: Theme.buttonText; color: button.inkColor }
        }
    }
    Disc {
        x: parent.width - width + 16
        y: -28
        width: 76
        visible: count.text !== "0"
        color: Theme.coral
        borderWidth: 5

        Label {
            id: count
            anchors { fill: parent; margins: 10 }
            size: 44
            color: Theme.ink
        }
    }
}
