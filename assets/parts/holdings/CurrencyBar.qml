import QtQuick
import Plovik

// A holding on its way to a goal: its icon, a bar, and "3/5".
PZUIPlayerCurrencyBar {
    property alias color: bar.color

    width: 780
    height: 80
    spritePreset: CurrencyIcons {}
    iconImage: icon
    barImage: bar
    descriptionTmpText: description
    descriptionType: PZUIPlayerCurrencyBar.Fraction

    Picture { id: icon; width: parent.height; height: width }
    FillBar {
        id: bar
        anchors { left: icon.right; leftMargin: 20; right: description.left; rightMargin: 24 }
        anchors.verticalCenter: parent.verticalCenter
    }
    Label {
        id: description
        anchors.right: parent.right
        width: 150
        height: parent.height
        size: 44
        align: Qt.AlignLeft
    }
}
