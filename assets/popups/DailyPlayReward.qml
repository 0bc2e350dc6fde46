import QtQuick
import Plovik

PZUIDailyPlayRewardPopup {
    headerRect: frame.header
    headerTmpText: frame.header
    closeButtonTmpText: collect.label
    closeButtons: [collect]
    dailyCoin: coins
    dailySkinInventoryItem: skin
    openButton: open
    openAnimator: Animator {
        Trigger {
            name: "open"
            SequentialAnimation {
                PropertyAction { target: open; property: "interactable"; value: false }
                NumberAnimation { target: gift; property: "scale"; to: 0.75; duration: 160 }
                NumberAnimation { target: gift; property: "scale"; to: 1.35; duration: 110; easing.type: Easing.InQuad }
                PropertyAction { target: stage; property: "isLit"; value: true }
                ScriptAction { script: sounds.playEffect("GetCoin") }
                NumberAnimation { target: prizes; property: "scale"; from: 0.3; to: 1; duration: 380; easing.type: Easing.OutBack }
            }
        }
    }

    PZUISoundPlayer { id: sounds }
    PopupFrame {
        id: frame
        headerKey: "DailyRewardPopupTitle"

        PrizeStage {
            id: stage
            isLit: false

            Picture {
                id: gift
                anchors.centerIn: parent
                width: 400
                height: width
                visible: !stage.isLit
                source: "icons/items/gift"

                SequentialAnimation on rotation {
                    running: gift.visible
                    loops: 8

                    PauseAnimation { duration: 700 }
                    NumberAnimation { to: -10; duration: 90 }
                    NumberAnimation { to: 0; duration: 600; easing.type: Easing.OutElastic }
                }
            }
            Button { id: open; anchors.fill: parent; ClickSound {} }
            Row {
                id: prizes
                anchors.centerIn: parent
                spacing: 40
                opacity: stage.isLit ? 1 : 0

                PZUICurrency {
                    id: coins
                    width: 320
                    height: width
                    amountTmpText: amount

                    Plate { anchors.fill: parent; radius: width * 0.2; color: Theme.ice }
                    Picture { x: 55; y: 10; width: 210; height: width; source: "icons/items/coin_pile" }
                    Label { id: amount; x: 30; y: 210; width: 260; size: Theme.headerText; color: Theme.ink }
                }
                SkinCell { id: skin; width: coins.width; isExhibit: true }
            }
        }
        BodyText { key: "DailyRewardPopupContent" }
        Item {
            width: parent.width
            height: collect.height

            Caption {
                anchors.fill: parent
                visible: !stage.isLit
                size: Theme.buttonText
                color: Theme.violet
                key: "DailyRewardPopupOpen"
            }
            PushButton {
                id: collect
                width: parent.width
                visible: stage.isLit
                color: Theme.coral
                key: "DailyRewardPopupCollect"
                sound: "PopupClose"
            }
        }
    }
}
