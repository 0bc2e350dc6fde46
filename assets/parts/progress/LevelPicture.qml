import QtQuick
import Plovik

// The picture of what a level brings: layers of art, bottom first, that fill the parent.
Item {
    id: picture

    property var layers: []

    anchors.fill: parent

    Repeater {
        model: picture.layers

        Picture { anchors.fill: picture; source: modelData }
    }
}
