import QtQuick
import Plovik

// A popup's running text. A long one grows to a point, and from there on gets smaller.
Caption {
    width: parent.width
    height: Math.min(implicitHeight, 1000)
    wrap: true
    bold: false
    size: Theme.bodyText
    color: Theme.ink
}
