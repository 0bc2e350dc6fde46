import QtQuick
import Plovik

PZUIPopup {
    // Who or what is thanked, under what for.
    component Entry: Column {
        property alias roleKey: role.key
        property alias namesKey: names.key

        width: parent.width
        spacing: 4

        Caption { id: role; width: parent.width; size: Theme.smallText; color: Theme.violet }
        BodyText { id: names }
    }

    headerRect: frame.header
    headerTmpText: frame.header
    closeButtons: [frame.closeButton]

    PopupFrame {
        id: frame
        headerKey: "CreditPopupTitle"
        hasCloseButton: true
        spacing: 40

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: width
            source: "icons/app"
        }
        Entry { roleKey: "CreditGame"; namesKey: "CreditGameNames" }
        Entry { roleKey: "CreditSamples"; namesKey: "CreditSamplesNames" }
        Entry { roleKey: "CreditFonts"; namesKey: "CreditFontsNames" }
        Entry { roleKey: "CreditLibraries"; namesKey: "CreditLibrariesNames" }
        Caption { width: parent.width; key: "CreditThanks"; size: Theme.buttonText; color: Theme.ink }
    }
}
