import QtQuick
import Plovik

// The game's name, over a darker edge.
Item {
    property alias size: letters.size

    anchors.horizontalCenter: parent.horizontalCenter
    width: letters.width
    height: letters.height

    Label { y: size / 22; text: letters.text; size: letters.size; color: "#80141938" }
    Label { id: letters; text: "Plovik" }
}
