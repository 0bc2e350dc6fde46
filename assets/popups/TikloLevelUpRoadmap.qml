import QtQuick
import Plovik

PZUITikloLevelUpRoadmapPopup {
    id: popup

    readonly property QtObject preset: Tables.get("parts/progress/LevelPreset.qml")
    readonly property Item current: Array.from(list.children).find(entry => entry.isHighlight) ?? null

    component Entry: LevelEntry {
        itemPreset: popup.preset
        isReached: !!popup.current && y <= popup.current.y
        tagKey: "RoadmapNow"
        showsTag: isHighlight
    }

    headerRect: frame.header
    headerTmpText: frame.header
    closeButtons: [frame.closeButton]
    scrollRect: ScrollView { viewport: view; content: list }
    levelUpItems: list.children

    PopupFrame {
        id: frame
        cardWidth: 1000
        spacing: 20
        headerKey: "RoadmapTitle"
        hasCloseButton: true

        BodyText { key: "RoadmapHelp"; size: Theme.smallText; color: Theme.softInk }
        Flickable {
            id: view
            x: -20
            width: parent.width + 40
            height: 1290
            contentHeight: list.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: list
                width: view.width - 24

                Entry {} Entry {} Entry {} Entry {} Entry {}
                Entry {} Entry {} Entry {} Entry {} Entry {}
                Entry {} Entry {} Entry {} Entry {} Entry {}
                Entry {} Entry {} Entry {} Entry {} Entry {}
            }
            Pill {
                parent: view
                anchors.right: parent.right
                y: view.visibleArea.yPosition * view.height
                width: 12
                height: view.visibleArea.heightRatio * view.height
                radius: 6
                color: Theme.mist
            }
        }
    }
}
