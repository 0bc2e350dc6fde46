import QtQuick
import Plovik

// A bar that is filled to `fillAmount` in `color`.
Graphic {
    id: bar

    property color trackColor: Theme.shade

    height: 44
    color: Theme.mint

    Pill {
        anchors.fill: parent
        color: bar.trackColor
    }
    Pill {
        x: 6
        y: 6
        width: Math.max(height, (bar.width - 12) * bar.fillAmount)
        height: bar.height - 12
        visible: bar.fillAmount > 0
        color: bar.color
    }
}
