import QtQuick
import Plovik

// A line to type in, which has the keyboard from the start. `hintKey` shows while it is empty.
InputField {
    id: box

    property alias hintKey: hint.key

    width: parent.width
    height: 140
    onTextChanged: input.text = text

    Plate {
        anchors.fill: parent
        radius: 36
        color: Theme.frost
        borderWidth: 6
        borderColor: Theme.slate
    }
    Caption {
        id: hint
        anchors { fill: input; leftMargin: 52; rightMargin: 40 }
        visible: box.text === ""
        align: Qt.AlignLeft
        bold: false
        color: Theme.softInk
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
        leftPadding: 32
        rightPadding: 32
        clip: true
        verticalAlignment: TextInput.AlignVCenter
        font { family: "Quicksand"; bold: true; pixelSize: 52; hintingPreference: Font.PreferNoHinting }
        color: Theme.ink
        selectionColor: Theme.sky
        selectedTextColor: Theme.ink
        maximumLength: box.maxLength > 0 ? Math.min(box.maxLength, box.mostLetters) : box.mostLetters
        inputMethodHints: Qt.ImhPreferLatin | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        cursorDelegate: Rectangle { width: 4; visible: input.cursorVisible; color: Theme.coral }
        // Only what is typed: a longer text that the game sets is kept whole, to be refused.
        onTextEdited: box.text = text
        Component.onCompleted: forceActiveFocus()
    }
}
