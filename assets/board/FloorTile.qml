import QtQuick

// One cell of the floor.
Item {
    property alias color: ice.color

    Rectangle { id: ice; x: -64; y: -64; width: 128; height: 128 }
}
