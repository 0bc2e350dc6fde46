import QtQuick
import Plovik

// The coins of a play: with the roulette and its stop button, or else as a plain reward.
Slab {
    id: card

    property bool guides
    readonly property alias baseCoin: base
    readonly property alias multipledCoin: multiplied
    readonly property alias claimedCoin: claimed
    readonly property alias claimedCoinRect: claimedRow
    readonly property alias specialPrize: specialPrize
    readonly property alias stakes: stakes
    readonly property alias roulette: strip
    readonly property alias stopArea: stop

    width: Theme.canvasWidth - 2 * Theme.margin
    height: 480
    radius: 56
    color: strip.isSpecial ? Theme.cream : Theme.snow
    edgeColor: strip.isSpecial ? Theme.gold : Theme.mist

    Row {
        id: stakes
        // The base coin holds still while the number beside it changes.
        x: (card.width - specialPrize.visible * (specialPrize.width + spacing) - base.width
            - multiplied.visible * (arrow.width + 2 * spacing + base.width + 16)) / 2
        y: 20
        height: 96
        spacing: 24

        Row {
            id: specialPrize
            anchors.verticalCenter: parent.verticalCenter
            spacing: 24

            Caption { key: "ResultSpecialPrize"; size: Theme.buttonText; color: Theme.ink }
            Label { text: "+"; size: Theme.buttonText; color: Theme.softInk }
        }
        CurrencyAmount { id: base; anchors.verticalCenter: parent.verticalCenter }
        Icon {
            id: arrow
            anchors.verticalCenter: parent.verticalCenter
            visible: multiplied.visible
            width: 52
            name: "arrow"
            tint: Theme.softInk
        }
        CurrencyAmount { id: multiplied; anchors.verticalCenter: parent.verticalCenter; size: 72 }
    }
    RouletteStrip { id: strip; x: 40; y: 134; width: parent.width - 80 }

    Item {
        width: parent.width
        visible: !strip.visible

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 32
            key: "ResultReward"
            size: Theme.buttonText
            color: Theme.ink
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 104
            width: 220
            height: width
            source: "icons/items/coin_pile"
        }
    }

    Row {
        id: claimedRow
        anchors.centerIn: stop
        visible: false
        spacing: 28

        NumberAnimation on scale { running: claimedRow.visible; from: 0.4; to: 1; duration: 260; easing.type: Easing.OutBack }

        Caption {
            anchors.verticalCenter: parent.verticalCenter
            visible: strip.visible
            key: "ResultClaimed"
            size: Theme.buttonText
            color: Theme.ink
        }
        CurrencyAmount { id: claimed; size: 92 }
    }
    PZUIPointerDownHandler {
        id: stop
        x: 44
        y: 316
        width: parent.width - 88
        height: 124
        visible: false
        onPressed: sounds.playEffect("BaseClick")

        PZUISoundPlayer { id: sounds }
        Slab {
            anchors.fill: parent
            color: Theme.coral

            Row {
                anchors.centerIn: parent
                spacing: 20

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "video" }
                Caption { key: "ResultStop"; size: Theme.buttonText; color: Theme.ink }
            }
        }
        GuideHand { visible: card.guides }
    }
}
