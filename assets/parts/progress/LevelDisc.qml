import QtQuick
import Plovik

// A level's number on a disc, which pops when the number changes.
Disc {
    id: disc

    readonly property alias label: number
    property string shown

    width: 100
    color: Theme.green

    Label {
        id: number
        anchors.centerIn: parent
        size: disc.width * 0.52
        color: Theme.inkOn(disc.color)
        onTextChanged: {
            if (disc.shown !== "" && Number(text) > Number(disc.shown)) pop.restart()
            disc.shown = text
        }
    }
    NumberAnimation { id: pop; target: disc; property: "scale"; from: 1.5; to: 1; duration: 320; easing.type: Easing.OutBack }
}
