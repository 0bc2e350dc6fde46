import QtQuick
import Plovik

PZUILockedSkinPopup {
    headerRect: frame.header
    headerTmpText: frame.header
    bodyTmpText: body
    closeButtonTmpText: button.label
    closeButtons: [frame.closeButton, button]
    lockedSkinInventoryItem: skin

    PopupFrame {
        id: frame
        headerKey: "LockedSkinPopupTitle"
        hasCloseButton: true

        SkinCell {
            id: skin
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
            isExhibit: true

            Disc {
                anchors { right: parent.right; bottom: parent.bottom; margins: -12 }
                width: 96
                color: Theme.slate

                Icon { anchors.centerIn: parent; width: 60; name: "lock"; tint: Theme.snow }
            }
        }
        BodyText { id: body }
        PushButton {
            id: button
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.coral
            key: "Ok"
            sound: "PopupClose"
        }
    }
}
