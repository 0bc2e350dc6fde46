import QtQuick
import Plovik

PZUIPlovikSkinInventoryPopup {
    headerRect: frame.header
    headerTmpText: frame.header
    closeButtons: [frame.closeButton]
    skinController: model.avatar
    backgroundSkinController: scenery
    toggleItems: [heads.row, bodies.row, backgrounds.row]
    inventoryItemHolder: grid
    inventoryItemTemplate: SkinCell {}
    lockedSkinHintRect: lockedHint

    // A part's name over the count of its skins.
    component PartTab: Tab {
        id: tab

        property string partName
        readonly property SkinTabRow row: SkinTabRow { partName: tab.partName; toggle: tab; amountTmpText: tab.note }

        width: (parent.width - 2 * parent.spacing) / 3
        group: tabs
    }

    ToggleGroup { id: tabs }

    PopupFrame {
        id: frame
        cardWidth: 984
        spacing: 36
        headerKey: "SkinInventoryPopupTitle"
        hasCloseButton: true

        Item {
            width: parent.width
            height: 520

            Item {
                anchors.fill: parent
                clip: true

                BackgroundSkin {
                    id: scenery
                    y: -430
                    width: parent.width
                    height: width * Theme.canvasHeight / Theme.canvasWidth
                }
                Picture { x: 176; y: 380; width: 520; height: 195; source: "scenery/ice_floe" }
                IdleAvatar { id: model; anchors.horizontalCenter: parent.horizontalCenter; y: 52; width: 430 }
            }
            // A frame in the card's colour rounds the picture's corners.
            Plate {
                anchors { fill: parent; margins: -22 }
                radius: Theme.radius + 24
                color: "transparent"
                borderWidth: 24
            }
        }
        Row {
            width: parent.width
            spacing: 24

            PartTab { id: heads; partName: "PLOVIK_HEAD"; key: "SkinTabHeads"; isOn: true }
            PartTab { id: bodies; partName: "PLOVIK_BODY"; key: "SkinTabBodies" }
            PartTab { id: backgrounds; partName: "INGAME_BACKGROUND"; key: "SkinTabBackgrounds" }
        }
        Flickable {
            width: parent.width
            height: 648
            contentHeight: grid.height
            interactive: contentHeight > height
            clip: interactive

            Grid { id: grid; columns: 4; spacing: 24 }
        }
        Row {
            id: lockedHint
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14

            Disc {
                anchors.verticalCenter: parent.verticalCenter
                width: 52
                color: Theme.slate

                Icon { anchors.centerIn: parent; width: 32; name: "lock"; tint: Theme.snow }
            }
            Caption { anchors.verticalCenter: parent.verticalCenter; key: "SkinLockedHint"; size: 38; bold: false; color: Theme.softInk }
        }
    }
}
