import QtQuick
import Plovik

PZUIPlayResultScene {
    id: view

    readonly property real winnerScale: 1.25

    anchors.fill: parent

    competitionWinnerScale: winnerScale
    myPlovikSkinControllers: [me.portrait.avatar]
    competitorPlovikSkinControllers: [rival.portrait.avatar]
    myPlovikSkinRenderer: me.portrait
    competitorPlovikSkinRenderer: rival.portrait
    myPlovikAnimators: [me.animator]
    competitorPlovikAnimators: [rival.animator]
    myNicknameTmpText: me.nickname
    myStepCountTmpText: me.moves
    competitorNicknameTmpText: rival.nickname
    competitorStepCountTmpText: rival.moves
    defaultSummaryRect: defaultSummary
    bossSummaryRect: bossSummary
    competitionSummaryRect: competition
    decisionTmpText: decision.label
    playerWinDecorators: [winRays, decision, winConfetti]

    tikloPartsAnim: partsFlight
    coinAnim: coinFlight
    jackpotCoinAnim: jackpotFlight
    coinAnimMaxCount: 20

    playerLevelProgressBar: levelBar
    treasureBoxProgressBar: treasure
    treasureBoxProgressRectAnimator: Animator { id: treasureArea; property bool isVisible }
    treasureBoxProgressDelay: 0.2
    treasureBoxCoinTmpText: boxCoinsAmount
    treasureBoxCoinRect: boxCoins
    treasureBoxCoinAnim: boxCoinFlight
    rouletteRectAnimator: Animator { id: rouletteArea; property bool isVisible; property bool shouldGuideButton }
    rouletteDelay: 0.15

    baseCoin: card.baseCoin
    multipledCoin: card.multipledCoin
    claimedCoin: card.claimedCoin
    claimedCoinRect: card.claimedCoinRect
    specialRouletteRects: [card.specialPrize]
    rouletteRects: [card.stakes]
    roulette: card.roulette
    stopRoulettePointerDownHandler: card.stopArea
    replayButton: replay
    skipRouletteButton: skip

    component Rays: Picture { y: 600 - height / 2; width: 860; height: width; source: "scenery/burst" }

    Picture { anchors.fill: parent; source: "scenery/result" }

    Item {
        id: defaultSummary
        width: parent.width

        Rays { x: (parent.width - width) / 2 }
        Headline { key: "ResultClear"; emblem: "icons/items/star" }
    }
    Item {
        id: bossSummary
        width: parent.width
        visible: false

        Rays { x: (parent.width - width) / 2; tint: Theme.gold }
        Headline { key: "ResultBossClear"; size: 92; emblem: "icons/items/boss_badge" }
        Confetti { x: parent.width / 2; y: 460 }
    }
    Item {
        id: competition
        width: parent.width
        visible: false

        Rays { id: winRays; x: me.x - width / 2; visible: false }
        Headline { id: decision; visible: false; emblem: "icons/items/crown" }
        Headline { visible: !decision.visible; y: 172; key: "ResultClear"; size: 110; color: Theme.snow }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 316
            visible: !decision.visible
            key: "ResultRivalAhead"
            size: Theme.smallText
        }
        Podium { id: rival; x: 800; y: me.y; winnerScale: view.winnerScale }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 556
            width: 130
            height: width
            source: "icons/items/versus_badge"
        }
    }
    Podium {
        id: me
        x: isAlone ? parent.width / 2 : 280
        y: 358
        isAlone: !competition.visible
        winnerScale: view.winnerScale
    }
    Confetti { id: winConfetti; x: me.x; y: 460; visible: false }

    LevelBar { id: levelBar; x: Theme.margin; y: Theme.margin }
    CurrencyPill {
        id: coins
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: levelBar.verticalCenter }
    }

    TreasureBoxBar {
        id: treasure
        x: 150
        y: 1030
        height: 120
        shouldSetOnCreate: false
        opacity: treasureArea.isVisible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
    // The coins that the opened box held, above it.
    Pill {
        id: boxCoins
        x: treasure.x - 20
        y: treasure.y - 92
        width: boxCoinsRow.width + 40
        height: 68
        visible: false
        color: Theme.snow

        Row {
            id: boxCoinsRow
            anchors.centerIn: parent
            spacing: 10
            Picture { width: 52; height: 52; source: "icons/items/coin" }
            Label { id: boxCoinsAmount; anchors.verticalCenter: parent.verticalCenter; size: 40; color: Theme.ink }
        }
    }

    // It waits below the screen, where nothing can be pressed before the level's popups are seen.
    Item {
        x: Theme.margin
        y: rouletteArea.isVisible ? 1168 : Theme.canvasHeight + 40
        width: card.width
        Behavior on y { NumberAnimation { duration: 240; easing.type: Easing.OutCubic } }

        RewardCard { id: card; guides: rouletteArea.shouldGuideButton }
        PushButton {
            id: replay
            y: card.height + 38
            width: 350
            height: Theme.touchTarget
            visible: false
            color: Theme.ice
            icon: "replay"
            iconSize: 56
            key: "Replay"
            textSize: Theme.bodyText
        }
        PushButton {
            id: skip
            anchors { left: replay.right; leftMargin: 28; right: parent.right; top: replay.top }
            height: replay.height
            visible: false
            color: card.roulette.visible ? Theme.ice : Theme.coral

            Row {
                anchors.centerIn: parent
                visible: card.roulette.visible
                spacing: 14

                Caption { key: "ResultSkipTake"; color: Theme.ink }
                Picture { anchors.verticalCenter: parent.verticalCenter; width: 56; height: width; source: "icons/items/coin" }
                Label { text: card.baseCoin.text; color: Theme.ink }
            }
            Row {
                anchors.centerIn: parent
                visible: !card.roulette.visible
                spacing: 20

                Caption { key: "ResultNext"; size: Theme.buttonText; color: Theme.ink }
                Icon { anchors.verticalCenter: parent.verticalCenter; width: 56; name: "next" }
            }
            GuideHand { visible: rouletteArea.shouldGuideButton && !card.roulette.visible }
        }
        Caption {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: replay.verticalCenter }
            visible: card.claimedCoinRect.visible && !replay.visible
            key: "ResultNextComing"
        }
    }

    Item { id: feet; x: me.x; y: 640 }
    CurrencyFlight {
        id: partsFlight
        picture: "icons/items/part"
        effectSoundType: "CurrencyAnimXp"
        source: feet
        destination: levelBar.partIcon
        moveDelay: 0
        moveDurationA: 0.22
        moveDurationB: 0.3
    }
    CurrencyFlight {
        id: coinFlight
        source: card.claimedCoinRect
        destination: coins.icon
        moveDelay: 0
        moveDurationA: 0.22
        moveDurationB: 0.35
        spawnInterval: 0
        minRange: Qt.point(-260, 60)
        maxRange: Qt.point(260, 320)
    }
    CurrencyFlight {
        id: boxCoinFlight
        source: boxCoins
        destination: coins.icon
        moveDelay: 0.15
        moveDurationA: 0.22
        moveDurationB: 0.35
    }
    CurrencyFlight {
        id: jackpotFlight
        pictureSize: 104
        effectSoundType: "CurrencyAnimJackpotCoin"
        source: card.claimedCoinRect
        destination: coins.icon
        moveDelay: 0
        moveDurationB: 0.3
        spawnInterval: 0
        minRange: Qt.point(-480, 100)
        maxRange: Qt.point(480, 800)
    }
}
