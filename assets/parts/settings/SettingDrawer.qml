import QtQuick
import Plovik

// A button that lets the sound and vibration settings down over a board. It fills the screen, so
// that a press anywhere else closes it.
PZUISettingToggle {
    id: drawer

    property alias buttonX: opener.x
    property alias buttonY: opener.y
    // Where the settings come down to, when something below the button must stay in sight.
    property alias panelY: panel.y

    // A setting's box, which is on while the setting is off.
    component MuteBox: Toggle {
        id: box

        property string icon
        property alias key: name.key

        width: 190
        height: 210

        ClickSound { effect: "OptionToggle" }
        Slab {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 132
            color: box.isOn ? Theme.ice : Theme.green
            sunk: box.pressed ? 1 : box.isOn ? 0.6 : 0

            Icon {
                anchors.centerIn: parent
                name: box.icon + (box.isOn ? "_off" : "")
                tint: box.isOn ? Theme.softInk : Theme.ink
            }
        }
        Caption {
            id: name
            anchors.bottom: parent.bottom
            width: parent.width
            size: Theme.smallText
            color: Theme.ink
        }
    }

    anchors.fill: parent
    settingToggle: opener
    settingAnimator: motion
    closeButton: outside
    bgmToggle: music
    effectToggle: effects
    hapticToggle: vibration

    Animator {
        id: motion
        property bool isOn
    }
    InputBlocker {
        anchors.fill: parent
        visible: motion.isOn

        Button { id: outside; anchors.fill: parent; ClickSound { effect: "PopupClose" } }
        Rectangle { anchors.fill: parent; color: "#66141938" }
    }
    Slab {
        id: panel
        x: Theme.margin
        y: opener.y + opener.height + 40
        width: boxes.width + 64
        height: boxes.height + 64
        transformOrigin: Item.Top
        visible: opacity > 0
        opacity: motion.isOn ? 1 : 0
        scale: 0.7 + 0.3 * opacity
        Behavior on opacity { NumberAnimation { duration: 140; easing.type: Easing.OutCubic } }

        InputBlocker { anchors.fill: parent; visible: motion.isOn }
        Row {
            id: boxes
            x: 32
            y: 36

            MuteBox { id: music; icon: "music"; key: "OptionMusic" }
            MuteBox { id: effects; icon: "sound"; key: "OptionSound" }
            MuteBox { id: vibration; icon: "vibration"; key: "OptionVibration" }
        }
    }
    Toggle {
        id: opener
        width: Theme.touchTarget
        height: width

        ClickSound { effect: "ShortClick" }
        Slab {
            anchors.fill: parent
            sunk: opener.pressed ? 1 : 0

            Icon { anchors.centerIn: parent; width: 62; name: opener.isOn ? "close" : "settings" }
        }
    }
}
