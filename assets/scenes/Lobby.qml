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

    Picture { x: 40; y: 960; width: 1000; height: 375; source: "scenery/ice_floe" }
    IdleAvatar { id: player; x: 100; y: 540; width: 620 }
    Companion { id: companion; x: 650; y: 730; canOpenRoadmap: true }

    Plate {
        x: Theme.margin
        y: 1326
        width: parent.width - 2 * x
        height: 244
        radius: Theme.radius
        color: Theme.shade

        CurrencyBar { x: 28; y: 30; width: 456; initialCurrencyName: "TIKLO_PARTS" }
        CurrencyBar { x: 510; y: 30; width: 456; initialCurrencyName: "CLEAR_DATA"; color: Theme.gold }
        PieceCollection { id: pieces; y: 136 }
    }

    IconButton {
        id: skins
        x: Theme.margin
        anchors.verticalCenter: play.verticalCenter
        width: 160
        sound: "CostumeClick"

        Picture {
            id: hat
            anchors { fill: parent; margins: 14 }
            source: "thumbnails/10011"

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
        y: 1606
        width: 584
        height: 184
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
