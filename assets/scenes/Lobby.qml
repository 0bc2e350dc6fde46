import QtQuick
import Plovik

PZUILobbyScene {
    anchors.fill: parent
    plovikSkinController: player.avatar
    playerCurrenciesTmpText: holdings
    tiklo: companion
    tikloLevelCollection: pieces
    plovikSkinButtonRectAnimator: Animator {
        id: skinCall
        property bool isEmphasized
    }
    playButton: play
    sandboxButton: sandbox
    plovikSkinButton: skins
    optionButton: options

    Picture { anchors.fill: parent; source: "scenery/lobby" }
    Wordmark { y: 226; size: 220 }

    Picture { x: 40; y: 936; width: 1000; height: 375; source: "scenery/ice_floe" }
    IdleAvatar { id: player; x: 80; y: 516; width: 620 }
    Companion { id: companion; x: 646; y: 676; width: 340; canOpenRoadmap: true }

    CurrencyBar { x: 170; y: 1300; initialCurrencyName: "TIKLO_PARTS" }
    CurrencyBar { x: 170; y: 1382; initialCurrencyName: "CLEAR_DATA"; color: Theme.gold }
    PieceCollection { id: pieces; x: Theme.margin; y: 1484 }

    IconButton {
        id: skins
        x: Theme.margin
        anchors.verticalCenter: play.verticalCenter
        width: 160
        sound: "CostumeClick"

        Item {
            anchors { fill: parent; margins: 10 }

            Repeater {
                model: ["bodies/penguin", "faces/open", "heads/crown"]
                Picture { anchors.fill: parent; source: modelData }
            }
            SequentialAnimation on rotation {
                running: skinCall.isEmphasized
                loops: Animation.Infinite
                alwaysRunToEnd: true

                PauseAnimation { duration: 1800 }
                NumberAnimation { to: -16; duration: 90 }
                NumberAnimation { to: 0; duration: 600; easing.type: Easing.OutElastic }
            }
        }
        Plate {
            x: parent.width - 44
            y: -20
            width: 64
            height: width
            radius: width / 2
            visible: skinCall.isEmphasized
            color: Theme.red

            Label { anchors.centerIn: parent; text: "!"; size: 46 }
        }
    }
    PushButton {
        id: play
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1614
        width: 584
        height: 180
        color: Theme.coral
        icon: "play"
        textSize: 92
        key: "Play"
    }
    IconButton {
        id: options
        x: parent.width - Theme.margin - width
        anchors.verticalCenter: play.verticalCenter
        width: 160
        icon: "settings"
    }

    StatusBar { x: Theme.margin - 10; y: 48 }
    CurrencyPill { x: parent.width - Theme.margin - width; y: 62; showsTimer: true }
    IconButton {
        id: sandbox
        x: parent.width - Theme.margin - width
        y: 240
        width: 128
        icon: "sandbox"
    }
    // Every holding in raw figures, for a developer to switch on.
    Label { id: holdings; x: Theme.margin; y: 180; visible: false; size: 30; align: Qt.AlignLeft }
}
