import QtQuick
import Plovik

// The companion, hovering under its level.
PZUITiklo {
    id: companion

    property alias showsLevel: tag.visible
    readonly property Item shown: model.children.length > 0 ? model.children[model.children.length - 1] : null

    width: 300
    height: width + 80
    levelTmpText: level
    tikloPlaceHolder: model
    roadmapButton: button
    levelItems: Tables.get("parts/progress/CompanionLooks.qml").models

    Picture {
        x: (parent.width - width) / 2
        y: parent.height - height / 2 - 12
        width: parent.width * 0.6
        height: width
        source: "pieces/shadow"
    }
    Item {
        id: model
        y: 80
        width: parent.width
        height: width
        scale: button.pressed ? 0.92 : 1

        // It bobs a few times and then rests, so that a screen left open is not repainted for ever.
        SequentialAnimation on y {
            loops: 6
            NumberAnimation { to: 64; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { to: 80; duration: 900; easing.type: Easing.InOutSine }
        }
    }
    // Just over the drawing at the top of its bob.
    Pill {
        id: tag
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(0, 64 + model.height * (companion.shown ? companion.shown.drawingTop : 0) - height - 6)
        width: 170
        height: 64

        Label { id: level; anchors.centerIn: parent; size: Theme.smallText }
    }
    Button {
        id: button
        anchors.fill: parent
        onClicked: if (companion.canOpenRoadmap) sounds.playEffect("ShortClick")

        PZUISoundPlayer { id: sounds }
    }
}
