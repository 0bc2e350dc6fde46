import QtQuick
import Plovik

// The big word of a summary, which pops in between two emblems.
Row {
    id: headline

    property alias key: word.key
    property alias size: word.size
    property alias color: word.color
    property string emblem
    readonly property alias label: word

    anchors.horizontalCenter: parent.horizontalCenter
    y: 196
    height: 170
    spacing: 32

    NumberAnimation on scale { from: 0.3; to: 1; duration: 380; easing.type: Easing.OutBack }

    Picture { y: 36; width: 110; height: width; rotation: -12; source: headline.emblem }
    Caption { id: word; anchors.verticalCenter: parent.verticalCenter; size: 150; color: Theme.gold }
    Picture { y: 36; width: 110; height: width; rotation: 12; source: headline.emblem }
}
