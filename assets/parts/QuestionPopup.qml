import QtQuick
import Plovik

// A question with two answers. The accent is on the one that the game hopes for.
PZUIConfirmPopup {
    id: popup

    property bool hopesForYes: true

    headerRect: frame.header
    headerTmpText: frame.header
    bodyTmpText: body
    closeButtonTmpText: no.label
    closeButtons: [no]
    confirmButtonTmpText: yes.label
    confirmButton: yes

    PopupFrame {
        id: frame
        spacing: 56

        BodyText { id: body; size: Theme.buttonText }
        Row {
            width: parent.width
            spacing: 32

            PushButton {
                id: no
                width: (parent.width - parent.spacing) / 2
                color: popup.hopesForYes ? Theme.ice : Theme.coral
                key: "No"
                sound: "PopupClose"
            }
            PushButton {
                id: yes
                width: no.width
                color: popup.hopesForYes ? Theme.coral : Theme.ice
                key: "Yes"
            }
        }
    }
}
