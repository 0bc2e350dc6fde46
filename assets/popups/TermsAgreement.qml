import QtQuick
import Plovik

PZUITermsAgreementPopup {
    headerRect: frame.header
    headerTmpText: frame.header
    contentTmpText: content
    checkToggles: [terms, privacy]
    agreeButton: agree

    // A box and its statement; the whole row takes the click.
    component CheckRow: Toggle {
        id: row

        property alias key: statement.key

        width: parent.width
        height: 140

        ClickSound { effect: "OptionToggle" }
        Plate {
            anchors.fill: parent
            radius: 36
            color: Theme.frost
        }
        Plate {
            id: box
            x: 28
            anchors.verticalCenter: parent.verticalCenter
            width: 84
            height: width
            radius: 26
            color: row.isOn ? Theme.green : Theme.slate
            scale: row.pressed ? 0.88 : 1
            Behavior on scale { NumberAnimation { duration: 60 } }

            Plate {
                anchors.fill: parent
                anchors.margins: 7
                visible: !row.isOn
                radius: 19
                color: Theme.snow
            }
            Icon {
                anchors.centerIn: parent
                width: 56
                name: "check"
                scale: row.isOn ? 1 : 0
                Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }
            }
        }
        Caption {
            id: statement
            anchors { left: box.right; right: parent.right; margins: 28; verticalCenter: parent.verticalCenter }
            align: Qt.AlignLeft
            size: 44
            color: Theme.ink
        }
    }

    PopupFrame {
        id: frame
        headerKey: "TermsPopupTitle"

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 240; height: width; source: "icons/app" }
        BodyText { id: content }
        Column {
            width: parent.width
            spacing: 20

            CheckRow { id: terms; key: "TermsPopupCheckTerms" }
            CheckRow { id: privacy; key: "TermsPopupCheckPrivacy" }
        }
        PushButton {
            id: agree
            width: parent.width
            color: Theme.coral
            key: "TermsPopupButton"
        }
    }
}
