import QtQuick
import Plovik

PZUITikloLevelUpPopup {
    readonly property QtObject preset: Tables.get("parts/progress/LevelPreset.qml")

    headerRect: frame.header
    headerTmpText: frame.header
    closeButtonTmpText: button.label
    closeButtons: [button]
    tiklo: companion
    myPlovikSkinController: player
    previousLevelUpItem: previous
    currentLevelUpItem: current
    nextLevelUpItem: next
    animator: Animator {
        Trigger { name: "LevelUp"; onFired: frame.whenShown(() => arrival.start()) }
        Trigger { name: "MaxLevelUp"; onFired: frame.whenShown(() => arrival.start()) }
    }

    ParallelAnimation {
        id: arrival

        NumberAnimation { target: companion; property: "scale"; from: 0.3; to: 1; duration: 700; easing.type: Easing.OutElastic; easing.period: 0.5 }
        NumberAnimation { target: current; property: "scale"; from: 0.7; to: 1; duration: 450; easing.type: Easing.OutBack }
    }

    PopupFrame {
        id: frame
        cardWidth: 980
        spacing: 32
        headerKey: "LevelUpTitle"

        Plate {
            width: parent.width
            height: 460
            radius: Theme.radius
            color: "#2F3585"

            Picture { anchors.centerIn: companion; anchors.verticalCenterOffset: 10; width: 460; height: width; source: "scenery/glow" }
            Avatar { id: player; x: 70; y: 130; width: 310; face: "happy" }
            Companion { id: companion; x: 420; y: 20; width: 350 }
        }
        Column {
            width: parent.width

            LevelEntry { id: previous; itemPreset: preset; opacity: 0.8 }
            LevelEntry { id: current; itemPreset: preset; isHighlight: true; tagKey: "LevelUpNew" }
            LevelEntry { id: next; itemPreset: preset; isReached: false; tagKey: "LevelUpNext" }
        }
        // At the highest level, which has no next.
        BodyText { visible: !next.visible; key: "LevelUpMax"; bold: true }
        PushButton {
            id: button
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.coral
            key: "LevelUpButton"
            sound: "PopupClose"
        }
    }
    Confetti { x: Theme.canvasWidth / 2; y: 520; visible: frame.shown }
}
