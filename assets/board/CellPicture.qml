import QtQuick
import Plovik

// A picture of one cell, around its parent's origin.
Picture {
    x: -width / 2
    y: -height / 2
    width: 128
    height: width
}
