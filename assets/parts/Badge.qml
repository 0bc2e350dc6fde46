import QtQuick
import Plovik

// A large glyph on a pale disc, which says what a popup is about.
Plate {
    property string icon

    anchors.horizontalCenter: parent.horizontalCenter
    visible: icon !== ""
    width: 200
    height: width
    radius: width / 2
    color: Theme.ice

    Icon {
        anchors.centerIn: parent
        width: 116
        name: parent.icon
        tint: Theme.slate
    }
}
