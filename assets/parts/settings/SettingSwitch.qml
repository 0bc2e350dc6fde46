import QtQuick
import Plovik

// One line of the options: a glyph, a name, and a switch. The whole line can be clicked.
ToggleController {
    id: line

    property alias icon: glyph.name
    property alias key: name.key

    width: parent.width
    height: Theme.touchTarget
    onColorBg: Theme.green
    offColorBg: Theme.mist
    toggleBgImage: track
    toggleButton: area
    toggle: track
    handle: knob
    handleOffset: 8
    onIcon: tick
    offIcon: cross

    Button { id: area; anchors.fill: parent }
    Icon {
        id: glyph
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        tint: Theme.slate
    }
    Caption {
        id: name
        anchors { left: glyph.right; leftMargin: 32; verticalCenter: parent.verticalCenter }
        size: Theme.buttonText
        color: Theme.ink
    }
    Graphic {
        id: track
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 176
        height: 92

        Pill { anchors.fill: parent; color: track.color }
        Disc {
            id: knob
            y: 8
            width: 76
            color: Theme.snow

            Icon { id: tick; anchors.centerIn: parent; width: 44; name: "check" }
            Icon { id: cross; anchors.centerIn: parent; width: 40; name: "close"; tint: Theme.softInk }
        }
    }
}
