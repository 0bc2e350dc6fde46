import QtQuick
import Plovik

// The place of one part's skin, with the picture that shows while none is worn.
Item {
    property string fallback
    readonly property alias placeholder: placeholder

    anchors.fill: parent

    Picture {
        anchors.fill: parent
        visible: placeholder.children.length === 0
        source: parent.fallback
    }
    Item { id: placeholder; anchors.fill: parent }
}
