import QtQuick
import Plovik

PZUINewSkinPopup {
    headerRect: frame.header
    headerTmpText: frame.header
    closeButtonTmpText: later.label
    closeButtons: [later]
    confirmButtonTmpText: wear.label
    confirmButton: wear
    newSkinInventoryItem: skin

    PopupFrame {
        id: frame
        headerKey: "NewSkinPopupTitle"

        PrizeStage {
            isShown: frame.shown

            SkinCell {
                id: skin
                anchors.centerIn: parent
                width: 400
                isExhibit: true

                NumberAnimation on scale { running: frame.shown; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
            }
        }
        Row {
            width: parent.width
            spacing: 32

            PushButton { id: later; width: 310; color: Theme.ice; key: "NewSkinPopupLater"; sound: "PopupClose" }
            PushButton {
                id: wear
                width: parent.width - later.width - parent.spacing
                color: Theme.coral
                key: "NewSkinPopupWear"
                sound: "CostumeSetClick"
            }
        }
    }
}
