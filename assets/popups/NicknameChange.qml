import QtQuick
import Plovik

PZUINicknameChangePopup {
    headerRect: frame.header
    headerTmpText: frame.header
    closeButtons: [frame.closeButton]
    inputField: input
    checkButton: check
    changeButton: change
    checkResultTmpText: verdict

    PopupFrame {
        id: frame
        spacing: 36
        headerKey: "NicknamePopupTitle"
        hasCloseButton: true

        Picture { width: parent.width; height: 170; source: "icons/items/ticket" }
        BodyText { key: "NicknamePopupContent" }
        TextBox { id: input; hintKey: "NicknamePopupHint" }
        Label { id: verdict; width: parent.width; height: 60; size: 42; color: Theme.softInk }
        Row {
            width: parent.width
            spacing: 32

            PushButton {
                id: check
                width: (parent.width - parent.spacing) / 2
                color: change.interactable ? Theme.ice : Theme.sky
                key: "NicknamePopupCheck"
            }
            // Faded until a check has found the name free, which the line above asks for.
            PushButton {
                id: change
                width: check.width
                fades: true
                color: Theme.coral
                key: "NicknamePopupChange"
            }
        }
    }
}
