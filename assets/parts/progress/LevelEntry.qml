import QtQuick
import Plovik

// A level in a list: its number, and the picture and the words for what it brings.
PZUITikloLevelUpItem {
    id: entry

    property alias isHighlight: look.isHighlight
    property bool isReached: true
    // A word on the entry's upper edge.
    property alias tagKey: tagText.key
    property alias showsTag: tag.visible

    width: parent.width
    height: 172
    levelTmpText: disc.label
    iconPlaceHolder: icon
    descriptionTmpText: description
    animator: Animator { id: look; property bool isHighlight }

    // The entry before, faded, shows no plate through its pictures.
    FadeAsOne {}

    Plate {
        id: face
        anchors { fill: parent; topMargin: 14; bottomMargin: 6 }
        radius: 36
        color: entry.isHighlight ? Theme.cream : Theme.frost
        borderColor: Theme.gold
        borderWidth: entry.isHighlight ? 6 : 0

        LevelDisc {
            id: disc
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            width: 76
            color: entry.isReached ? Theme.green : Theme.mist
        }
        Item {
            id: icon
            x: 106
            anchors.verticalCenter: parent.verticalCenter
            width: 112
            height: width
        }
        Label {
            id: description
            anchors { fill: parent; leftMargin: 236; rightMargin: 16 }
            size: 46
            align: Qt.AlignLeft
            color: entry.isReached ? Theme.ink : Theme.softInk
        }
    }
    Pill {
        id: tag
        anchors { right: parent.right; rightMargin: 36 }
        width: tagText.width + 44
        height: 48
        visible: tagText.key !== ""
        color: entry.isHighlight ? Theme.gold : Theme.mist

        Caption { id: tagText; anchors.centerIn: parent; size: 30; color: Theme.ink }
    }
}
