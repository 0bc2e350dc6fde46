import QtQuick
import Plovik

PZUISandboxScene {
    anchors.fill: parent
    mapTitleText: title.uiText
    nextButton: next
    previousButton: previous
    lobbyButton: home

    BackgroundSkin {}

    IconButton { id: home; x: Theme.margin; y: 56; width: Theme.touchTarget; icon: "home" }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: home.verticalCenter
        key: "SandboxHeader"
        size: Theme.bodyText
        color: Theme.snow
    }

    IconButton { id: previous; x: Theme.margin; y: 240; icon: "back" }
    Caption {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: next.verticalCenter
        width: 620
        size: 104
        color: Theme.snow
    }
    IconButton {
        id: next
        x: parent.width - width - Theme.margin
        y: previous.y
        icon: "next"
        color: Theme.coral
    }

    Board { x: 30; y: 440; width: 1020; height: 1140 }

    // The gestures and, where there is a keyboard, the keys that do the same.
    Plate {
        x: Theme.margin
        y: 1620
        width: parent.width - 2 * Theme.margin
        height: 180
        radius: Theme.radius
        color: "#D9232B57"

        Row {
            anchors.centerIn: parent

            Repeater {
                model: [
                    { text: "SandboxMoveHelp", keys: "arrow_keys", glyph: "arrow" },
                    { text: "SandboxUndoHelp", keys: "key_z", glyph: "undo" },
                    { text: "SandboxResetHelp", keys: "key_r", glyph: "reset" }
                ]

                Item {
                    id: help
                    required property var modelData
                    width: 316
                    height: 140

                    PZPlatformSwitcher {
                        width: parent.width
                        showInEditor: true

                        Picture { width: parent.width; height: 80; source: "icons/items/" + help.modelData.keys }
                    }
                    PZPlatformSwitcher {
                        width: parent.width
                        showInAndroid: true
                        showInIos: true

                        Icon { x: (parent.width - width) / 2; width: 76; name: help.modelData.glyph; tint: Theme.snow }
                    }
                    Caption {
                        y: 92
                        x: 8
                        width: parent.width - 16
                        height: 48
                        key: help.modelData.text
                        size: 31
                        color: Theme.snow
                    }
                }
            }
        }
    }
}
