import QtQuick
import Plovik

PZUILobbyScene {
    anchors.fill: parent
    plovikSkinController: player.avatar
    plovikSkinButtonSkinController: skins.look
    playerCurrenciesTmpText: holdings
    tiklo: companion
    tikloLevelCollection: pieces
    plovikSkinButtonRectAnimator: skins.emphasis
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
    PieceCollection { id: pieces; x: Theme.margin; y: 1484; scale: roadmap.pressed ? 0.97 : 1 }
    Button {
        id: roadmap
        anchors { fill: pieces; topMargin: -14; bottomMargin: -14 }

        ClickSound { effect: "ShortClick" }
    }

    SkinButton {
        id: skins
        x: Theme.margin
        anchors.verticalCenter: play.verticalCenter
        width: 160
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

    StatusBar { x: Theme.margin - 10; y: 48; secondRoadMapButton: roadmap }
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
