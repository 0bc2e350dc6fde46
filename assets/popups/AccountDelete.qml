import QtQuick
import Plovik

PZUIAccountDeletePopup {
    headerRect: frame.header
    headerTmpText: frame.header
    closeButtons: [frame.closeButton]
    inputField: input
    deleteButton: erase
    nicknameTmpText: nickname

    PopupFrame {
        id: frame
        spacing: 36
        headerKey: "DeletePopupTitle"
        hasCloseButton: true

        Badge { icon: "warning" }
        BodyText { key: "DeletePopupContent" }
        Label { id: nickname; width: parent.width; size: Theme.buttonText; color: Theme.red }
        TextBox { id: input; hintKey: "DeletePopupHint" }
        PushButton { id: erase; width: parent.width; color: Theme.red; icon: "trash"; key: "DeletePopupButton" }
    }
}
