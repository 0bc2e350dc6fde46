import QtQuick
import Plovik

// What the player holds of a currency, for the top of a screen.
PZUIPlayerCurrency {
    id: holding

    property alias showsTimer: timer.visible
    readonly property alias icon: icon

    width: 320
    height: 92
    initialCurrencyName: "COIN"
    spritePreset: CurrencyIcons {}
    iconImage: icon
    amountTmpText: amount
    remainingTimeTmpText: remaining

    Pill { anchors.fill: parent }
    Picture {
        id: icon
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 76
        height: width
    }
    Label {
        id: amount
        anchors { fill: parent; leftMargin: 96; rightMargin: 34 }
        align: Qt.AlignRight
        onTextChanged: if (holding.visible) pop.restart()

        NumberAnimation { id: pop; target: icon; property: "scale"; from: 1.3; to: 1; duration: 200 }
    }
    Row {
        id: timer
        anchors { top: parent.bottom; topMargin: 8; right: parent.right; rightMargin: 34 }
        visible: false
        spacing: 10

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: remaining.text !== ""
            width: 34
            name: "clock"
            tint: Theme.snow
        }
        Label { id: remaining; size: 34 }
    }
}
