import QtQuick
import Plovik

// Copies of `picture` that fly from `source` to `destination`, over what is declared before this.
PZUICurrencyAnim {
    id: flight

    property string picture: "icons/items/coin"
    property real pictureSize: 72

    hasEffectSound: true
    effectSoundType: "CurrencyAnimCoin"
    moveDelay: 0.1
    moveDurationA: 0.3
    moveDurationB: 0.45
    spawnInterval: 0.02
    minRange: Qt.point(-170, -130)
    maxRange: Qt.point(170, 130)
    itemTemplate: Item {
        Picture {
            anchors.centerIn: parent
            width: flight.pictureSize
            height: width
            source: flight.picture
        }
    }
}
