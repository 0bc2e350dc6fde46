import QtQuick
import Plovik

PZUIAccountDeletePopup {
    headerRect: frame.header
    headerTmpText: frame.header
    closeButtons: [frame.closeButton]
    inputField: input
    deleteButton: erase
    nicknameTmpText: nickname
    caseMismatchTmpText: mismatch

    PopupFrame {
        id: frame
        spacing: 36
        headerKey: "DeletePopupTitle"
        hasCloseButton: true

        Badge { icon: "warning" }
        BodyText { key: "DeletePopupContent" }
        Label { id: nickname; width: parent.width; size: Theme.buttonText; color: Theme.red }
        TextBox { id: input; hintKey: "DeletePopupHint" }
        Caption { id: mismatch; width: parent.width; visible: false; wrap: true; size: 40; color: Theme.red; key: "DeletePopupCaseMismatch" }
        PushButton { id: erase; width: parent.width; color: Theme.red; icon: "trash"; key: "DeletePopupButton" }
    }
}
