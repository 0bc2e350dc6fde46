import QtQuick
import Plovik

// A dark rounded strip that keeps white text readable on any picture.
Plate {
    height: 92
    radius: height / 2
    color: Theme.shade
}
