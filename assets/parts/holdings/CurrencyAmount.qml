import QtQuick
import Plovik

// An icon and a number, as wide as they need.
PZUICurrency {
    property alias size: amount.size
    property alias color: amount.color
    readonly property alias icon: icon
    readonly property alias text: amount.text

    width: row.width
    height: row.height
    spritePreset: CurrencyIcons {}
    iconImage: icon
    amountTmpText: amount

    Row {
        id: row
        spacing: amount.size / 4

        Picture {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            width: amount.size * 1.2
            height: width
        }
        Label {
            id: amount
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.buttonText
            color: Theme.ink
        }
    }
}
