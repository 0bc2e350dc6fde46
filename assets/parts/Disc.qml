import QtQuick
import Plovik

// A round plate.
Plate {
    height: width
    radius: width / 2
}
