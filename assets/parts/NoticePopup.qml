import QtQuick
import Plovik

// A header, a text, and one button that closes it.
PZUIPopup {
    id: popup

    property alias headerKey: frame.headerKey
    property alias bodyKey: body.key
    property alias buttonKey: button.key
    property alias hasButton: button.visible
    property alias icon: badge.icon

    headerRect: frame.header
    headerTmpText: frame.header
    bodyTmpText: body
    closeButtonTmpText: button.label
    closeButtons: [button]

    PopupFrame {
        id: frame

        Badge { id: badge }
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
