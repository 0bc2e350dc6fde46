import QtQuick
import Plovik

// A large glyph on a pale disc, which says what a popup is about.
Disc {
    property string icon

    anchors.horizontalCenter: parent.horizontalCenter
    visible: icon !== ""
    width: 200
    color: Theme.ice

    Icon {
        anchors.centerIn: parent
        width: 116
        name: parent.icon
        tint: Theme.slate
    }
}
