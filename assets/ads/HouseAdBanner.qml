import QtQuick
import Plovik

// The game's own banner. The network gives it its size and its place.
Item {
    id: banner

    objectName: "HouseAdBanner"
    z: 10

    Plate {
        anchors.fill: parent
        anchors.margins: 4
        radius: 28
        color: Theme.slate
    }
    Picture {
        id: icon
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: width
        source: "icons/app"
    }
    Column {
        anchors { left: icon.right; leftMargin: 18; verticalCenter: parent.verticalCenter }
        spacing: -4

        Label {
            text: "Plovik"
            size: 38
        }
        Caption {
            width: Math.min(implicitWidth, banner.width - 130)
            key: "Tagline"
            size: 28
            bold: false
        }
    }
    Caption {
        anchors { right: parent.right; rightMargin: 24; top: parent.top; topMargin: 12 }
        key: "HouseAdMark"
        size: 26
    }
}
