import QtQuick
import Plovik

// Why the game cannot start, in a window of its own: the sentence that the program says, and one
// button that ends it. As large as its text, at the scale at which the game's first window shows
// its canvas.
Rectangle {
    id: window

    required property string text
    // Half a pixel to a unit of the canvas.
    readonly property real unit: 0.5
    readonly property real margin: Theme.margin * unit
    readonly property alias sentence: sentence
    readonly property alias button: button

    // The player has done with it.
    function end() {
        Window.window.close()
    }

    width: Math.max(sentence.width, button.width) + 2 * margin
    height: stack.height + 2 * margin
    color: Theme.frost
    focus: true
    Keys.onPressed: event => {
        if ([Qt.Key_Return, Qt.Key_Enter, Qt.Key_Escape, Qt.Key_Space].includes(event.key)) {
            event.accepted = true
            window.end()
        }
    }

    Column {
        id: stack
        x: window.margin
        y: window.margin
        spacing: window.margin

        Text {
            id: sentence
            // As wide as a popup's text, and no wider: a longer sentence takes more lines.
            width: Math.min(implicitWidth, 808 * window.unit)
            text: window.text
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: Theme.ink
            font {
                family: "Quicksand Medium"
                weight: Font.Medium
                pixelSize: Theme.bodyText * window.unit
                hintingPreference: Font.PreferNoHinting
            }
        }
        // Flat and rounded, with one darker edge below, into which it sinks under the pointer.
        Item {
            id: button

            readonly property real depth: 14 * window.unit
            readonly property alias caption: caption

            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(caption.implicitWidth + 2 * window.margin, 2 * Theme.touchTarget * window.unit)
            height: Theme.touchTarget * window.unit + depth

            Rectangle {
                y: button.depth
                width: parent.width
                height: parent.height - button.depth
                radius: Theme.radius * window.unit
                color: Qt.darker(Theme.coral, 1.35)
            }
            Rectangle {
                y: press.pressed ? button.depth : 0
                width: parent.width
                height: parent.height - button.depth
                radius: Theme.radius * window.unit
                color: Theme.coral

                Text {
                    id: caption
                    anchors.centerIn: parent
                    text: "Close"
                    color: Theme.inkOn(Theme.coral)
                    font {
                        family: "Quicksand"
                        bold: true
                        pixelSize: Theme.buttonText * window.unit
                        hintingPreference: Font.PreferNoHinting
                    }
                }
            }
            MouseArea {
                id: press
                anchors.fill: parent
                onClicked: window.end()
            }
        }
    }
}
