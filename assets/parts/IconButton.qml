import QtQuick
import Plovik

// A square button for one icon.
PushButton {
    width: 150
    height: width
    iconSize: width * 0.52
    sound: "ShortClick"
}
