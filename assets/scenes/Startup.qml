import QtQuick
import Plovik

// Shown while the manager adds the controls. It brings the busy indicator, which outlives it.
Rectangle {
    anchors.fill: parent
    color: Theme.ink

    Throbber {}
}
