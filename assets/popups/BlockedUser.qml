import QtQuick
import Plovik

PZUIBlockedUserPopup {
    headerRect: frame.header
    headerTmpText: frame.header
    bodyTmpText: body
    contactButton: contact

    PopupFrame {
        id: frame

        Badge { icon: "ban" }
        BodyText { id: body }
        PushButton {
            id: contact
            width: parent.width
            color: Theme.coral
            icon: "mail"
            key: "BlockedUserPopupButton"
        }
    }
}
