import QtQuick
import Plovik

PZUIMainPlayScene {
    // A title on a dark strip, with room for a picture at its left end.
    component TitlePill: Pill {
        readonly property alias label: label

        anchors.horizontalCenter: parent.horizontalCenter
        width: label.width + 176
        height: 84

        Label {
            id: label
            x: 136
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 780)
        }
    }

    anchors.fill: parent
    playResultDelaySeconds: 0.9
    stageIntros: [
        StageIntro { stageType: "Normal"; intro: normalIntro; duration: normalIntro.seconds },
        StageIntro { stageType: "Boss"; intro: bossIntro; duration: bossIntro.seconds },
        StageIntro { stageType: "Competition"; intro: rivalIntro; duration: rivalIntro.seconds },
        StageIntro { stageType: "Guide"; intro: guideIntro; duration: guideIntro.seconds }
    ]
    stageColors: [
        StageColor { stageType: "Normal"; color: "transparent" },
        StageColor { stageType: "Boss"; color: bossIntro.color },
        StageColor { stageType: "Competition"; color: rivalIntro.color },
        StageColor { stageType: "Guide"; color: guideIntro.color }
    ]
    guideSwitcher: guides
    backgroundImage: sky
    ingameBackgroundSkinController: background
    myPlovikSkinControllers: [slider, rivalIntro.player, buttons.skins.look]
    competitorPlovikSkinControllers: [rival, rivalIntro.rival]
    titleTmpTexts: [title.label, bossIntro.heading]
    competitionTitleTmpText: rivalTitle.label
    competitorNicknameTmpText: rivalIntro.rivalName
    stepCountTmpText: moves
    defaultOrCompetitionTitleSwitcher: titles
    bodyRectAnimator: buttons
    worldOverlayAnimator: overlay
    resetProgressRect: hold
    resetProgressImage: hold
    numHintsTmpText: buttons.hint.count
    nextHintCost: buttons.hint.cost
    nextHintCostWithAd: buttons.hint.adMark
    plovikSkinButtonRectAnimator: buttons.skins.emphasis
    nextHintButton: buttons.hint
    undoButton: buttons.undo
    resetButton: buttons.reset
    lobbyButton: home
    plovikSkinButton: buttons.skins
    introBlocker: introCover

    BackgroundSkin { id: background }
    // The stage's colour lies over the sky of whatever background is worn.
    Graphic {
        id: sky
        width: parent.width
        height: 1100
        visible: color.a > 0
        color: "transparent"

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.darker(sky.color, 1.3) }
                GradientStop { position: 0.35; color: Qt.alpha(sky.color, 0.85) }
                GradientStop { position: 1; color: Qt.alpha(sky.color, 0) }
            }
        }
    }

    IconButton { id: home; x: Theme.margin; y: 36; width: Theme.touchTarget; icon: "home" }
    CurrencyPill {
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: home.verticalCenter }
        initialCurrencyName: "COIN"
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 310 }
        width: parent.width

        PZUISwitcher {
            id: titles
            width: parent.width
            height: title.visible || rivalTitle.visible ? title.height : 0
            targets: [plainTitle, rivalTitle]

            Item {
                id: plainTitle
                width: parent.width

                TitlePill {
                    id: title
                    visible: label.text !== ""

                    Picture { x: 12; y: -14; width: 112; height: width; source: "icons/items/boss_badge" }
                }
            }
            TitlePill {
                id: rivalTitle
                visible: false

                Avatar { id: rival; x: 12; y: -26; width: 112; height: width }
            }
        }
        Label { id: moves; width: parent.width; size: 108 }
    }

    Board {
        id: board
        x: 30
        y: buttons.showsTips ? 360 : 430
        width: parent.width - 2 * x
        height: 1180
        inputEnabledOnAwake: false
        Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }
    BoardOverlay { id: overlay; anchors.fill: board }
    HoldProgress { id: hold; anchors.centerIn: board; visible: false }

    PlayButtons {
        id: buttons
        x: Theme.margin
        y: parent.height - Theme.bannerHeight - height - 20
        width: parent.width - 2 * x
    }
    PZUINamedSwitcher {
        id: guides
        anchors.fill: parent
        targets: [swipeGuide]

        SwipeGuide { id: swipeGuide; objectName: "Guide_Tutor_01" }
    }
    SettingDrawer {
        buttonX: home.x + home.width + 28
        buttonY: home.y
        // Below the move count, over the board that it holds still.
        panelY: board.y + 40
        playerInputHandler: board.inputHandler
    }

    InputBlocker { id: introCover; anchors.fill: parent; visible: false }
    // The player sees this one before most puzzles, so it is brief and hides little of the board.
    IntroRibbon {
        id: normalIntro
        seconds: 0.6
        bandHeight: 190
        dimsScene: false
        color: "#3447B8"

        Avatar { id: slider; x: -60 + 200 * normalIntro.pop; y: -70; width: 250; height: width; rotation: 24 * (normalIntro.pop - 1) }
        Caption { x: 400; anchors.verticalCenter: parent.verticalCenter; width: 580; key: "IntroNormal"; size: 104 }
    }
    EmblemIntro {
        id: bossIntro
        seconds: 1.2
        color: "#A82348"
        emblem: "icons/items/boss_badge"
        lineKey: "IntroBossLine"
    }
    RivalIntro { id: rivalIntro; seconds: 1.6 }
    EmblemIntro {
        id: guideIntro
        seconds: 1
        color: "#0E7470"
        emblem: "companion/level_05"
        headingKey: "IntroGuide"
        lineKey: "IntroGuideLine"
    }
}
