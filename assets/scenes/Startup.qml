import QtQuick
import Plovik

// Shown while the manager adds the controls.
Rectangle {
    anchors.fill: parent
    color: Theme.ink
}
