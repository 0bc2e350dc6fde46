import QtQuick
import Plovik

PZUIVersionUpdatePopup {
    headerRect: frame.header
    headerTmpText: frame.header
    bodyTmpText: body
    externalLinkButton: store

    PopupFrame {
        id: frame
        headerKey: "VersionUpdatePopupTitle"

        Badge { icon: "download" }
        BodyText { id: body; key: "VersionUpdatePopupContent" }
        PushButton {
            id: store
            width: parent.width
            color: Theme.coral
            key: "VersionUpdatePopupButton"
        }
    }
}
