import QtQuick
import Plovik

// An intro with an emblem that rises over the ribbon, a heading and one line below it.
IntroRibbon {
    id: intro

    property alias emblem: emblem.source
    property alias lineKey: line.key
    property alias headingKey: heading.key
    readonly property alias heading: heading

    bandHeight: 400

    Picture {
        id: emblem
        anchors.horizontalCenter: parent.horizontalCenter
        y: -170
        width: 300
        height: width
        scale: intro.pop
    }
    Caption { id: heading; y: 124; width: parent.width; size: 128 }
    Caption { id: line; x: Theme.margin; y: 290; width: parent.width - 2 * x }
}
