import QtQuick
import Plovik

// A pocket in a RouletteStrip. The narrower it is among the others, the more precious it looks.
PZUIRouletteItem {
    id: pocket

    required property Item strip
    readonly property real rate: share.flexibleWidth
    readonly property bool isSelected: look.isSelected
    readonly property int grade: rate >= strip.highestRate ? 0 : rate > strip.lowestRate ? 1 : 2
    readonly property bool isUnderHandle: strip.handleX >= x && strip.handleX <= x + width

    width: parent.width * rate / 100
    height: parent.height
    layoutElement: LayoutElement { id: share }
    animator: Animator { id: look; property bool isSelected }
    tmpText: multiple
    specialSwitcher: PZUISwitcher { targets: [plain, gift] }

    Plate {
        id: face
        x: 4
        y: pocket.isUnderHandle ? -10 : 0
        width: parent.width - 8
        height: parent.height
        visible: pocket.rate > 0
        radius: 28
        color: [Theme.sky, Theme.violet, Theme.gold][pocket.grade]
        borderColor: Theme.ink
        borderWidth: look.isSelected ? 8 : 0
        opacity: pocket.strip.hasStopped && !look.isSelected ? 0.35 : 1

        FadeAsOne {}

        NumberAnimation on scale { running: look.isSelected; from: 1.35; to: 1; duration: 350; easing.type: Easing.OutBack }

        Item {
            id: plain
            anchors { fill: parent; margins: 6 }

            Label { id: multiple; anchors.fill: parent; size: 60; color: Theme.inkOn(face.color) }
        }
        Column {
            id: gift
            anchors.centerIn: parent
            visible: false

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: ["gift", "hat", "crown"][pocket.grade]
                tint: Theme.inkOn(face.color)
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter

                Repeater {
                    model: pocket.grade + 1

                    Icon { width: 32; name: "star"; tint: Theme.inkOn(face.color) }
                }
            }
        }
    }
}
