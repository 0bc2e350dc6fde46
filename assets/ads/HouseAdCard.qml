import QtQuick
import Plovik

// The game's own full-screen advertisement: one move is played on a strip of ice, above a tip.
HouseCard {
    id: card

    readonly property int cell: 172

    z: 30
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    closeButton: close
    animator: Animator {
        id: motion

        property int edition
        property real lockedSeconds

        Trigger {
            name: "play"

            ParallelAnimation {
                NumberAnimation { target: card; property: "opacity"; from: 0; to: 1; duration: 140 }
                NumberAnimation { target: wait; property: "fillAmount"; from: 0; to: 1; duration: motion.lockedSeconds * 1000 }
                SequentialAnimation {
                    PauseAnimation { duration: 400 }
                    NumberAnimation { target: hero; property: "column"; to: 4; duration: 600; easing.type: Easing.InQuad }
                    PropertyAction { target: hero; property: "face"; value: "happy" }
                    NumberAnimation { target: hero; property: "squash"; from: 0.3; to: 0; duration: 450; easing.type: Easing.OutElastic }
                }
            }
        }
    }

    component Cell: Picture {
        property real column

        x: column * width
        width: 172
        height: width
    }
    component Tip: Caption {
        id: tip

        property int turn
        property string icon

        anchors { fill: parent; margins: 24; leftMargin: 216 }
        visible: turn === parent.turn
        wrap: true
        bold: false
        align: Qt.AlignLeft

        Picture {
            anchors { right: parent.left; rightMargin: 36; verticalCenter: parent.verticalCenter }
            width: 140
            height: width
            source: "icons/items/" + tip.icon
        }
    }

    Picture { anchors.fill: parent; source: "scenery/night" }

    Pill {
        x: Theme.margin
        y: Theme.margin
        width: mark.width + 64
        height: 76

        Caption {
            id: mark
            anchors.centerIn: parent
            key: "HouseAdMark"
            size: Theme.smallText
            color: Theme.gold
        }
    }
    Wordmark { y: 300; size: 230 }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 580
        key: "Tagline"
        size: Theme.buttonText
    }

    Slab {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 850
        width: strip.width + 64
        height: strip.height + 64

        Item {
            id: strip
            anchors.centerIn: parent
            width: 5 * card.cell
            height: card.cell

            Repeater {
                model: 5

                Cell {
                    required property int index
                    column: index
                    source: index % 2 ? "pieces/floor_dark" : "pieces/floor_light"
                }
            }
            Cell {
                column: 2
                source: "pieces/star"
                scale: hero.column < 1.5 ? 1 : 2
                opacity: hero.column < 1.5 ? 1 : 0
                Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutQuad } }
                Behavior on opacity { NumberAnimation { duration: 300 } }
            }
            Cell { column: 4; source: "pieces/target_ring" }
            Cell { column: 4; source: "pieces/target_flag"; visible: hero.column < 3.7 }

            Avatar {
                id: hero

                property real column: 0
                property real squash: 0

                x: (column + 0.5) * card.cell - width / 2
                y: 0.95 * card.cell - footY
                width: 1.5 * card.cell
                transform: Scale {
                    origin { x: hero.width / 2; y: hero.height }
                    xScale: 1 - hero.squash
                    yScale: 1 + hero.squash / 2
                }
            }
        }
    }

    Plate {
        readonly property int turn: motion.edition % 5

        anchors.horizontalCenter: parent.horizontalCenter
        y: 1220
        width: 924
        height: 220
        radius: Theme.radius
        color: Theme.ink

        Tip { turn: 0; key: "HouseAdTipStars"; icon: "star" }
        Tip { turn: 1; key: "HouseAdTipUndo"; icon: "key_z" }
        Tip { turn: 2; key: "HouseAdTipTreasure"; icon: "treasure_open" }
        Tip { turn: 3; key: "HouseAdTipRival"; icon: "versus_badge" }
        Tip { turn: 4; key: "HouseAdTipDaily"; icon: "gift" }
    }

    FillBar {
        id: wait
        anchors.centerIn: close
        width: close.width
        visible: !close.interactable
    }
    PushButton {
        id: close
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1600
        width: 600
        height: 160
        color: Theme.coral
        key: "HouseAdContinue"
        scale: interactable ? 1 : 0
        Behavior on scale {
            enabled: close.scale === 0
            NumberAnimation { duration: 180; easing.type: Easing.OutBack }
        }
    }
}
