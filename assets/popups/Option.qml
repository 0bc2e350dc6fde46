import QtQuick
import Plovik

PZUIOptionPopup {
    component LinkButton: PushButton {
        width: 392
        height: Theme.touchTarget
        color: Theme.ice
        iconSize: 56
        textSize: Theme.bodyText
    }

    headerRect: frame.header
    headerTmpText: frame.header
    closeButtons: [frame.closeButton]
    versionText: version
    bgmToggle: music
    soundToggle: effects
    hapticToggle: vibration
    noticeToggle: notifications
    csButton: support
    discordButton: chat
    creditButton: credits
    termsButton: terms
    deleteAccountButton: deletion

    PopupFrame {
        id: frame
        headerKey: "OptionPopupTitle"
        hasCloseButton: true

        Column {
            width: parent.width
            spacing: 4

            SettingSwitch { id: music; icon: "music"; key: "OptionMusic" }
            SettingSwitch { id: effects; icon: "sound"; key: "OptionSound" }
            SettingSwitch { id: vibration; icon: "vibration"; key: "OptionVibration" }
            SettingSwitch { id: notifications; icon: "bell"; key: "OptionNotifications" }
        }
        Grid {
            columns: 2
            columnSpacing: 24
            rowSpacing: 36

            LinkButton { id: support; icon: "mail"; key: "OptionSupport" }
            LinkButton { id: chat; icon: "chat"; key: "OptionChat" }
            LinkButton { id: credits; icon: "star"; key: "CreditPopupTitle" }
            LinkButton { id: terms; icon: "document"; key: "OptionTerms" }
        }
        Item {
            width: parent.width
            height: Theme.touchTarget - 24

            Label {
                id: version
                x: 8
                anchors.verticalCenter: deletion.verticalCenter
                size: Theme.smallText
                bold: false
                color: Theme.softInk
            }
            // Quiet, since few players want it.
            Button {
                id: deletion
                anchors.right: parent.right
                width: deletionFace.width + 16
                height: Theme.touchTarget
                opacity: pressed ? 0.6 : 1

                ClickSound {}
                Row {
                    id: deletionFace
                    anchors.centerIn: parent
                    spacing: 12

                    Icon { width: 48; name: "trash"; tint: Theme.red }
                    Caption { key: "OptionDeleteAccount"; size: Theme.smallText; color: Theme.red }
                }
            }
        }
    }
}
