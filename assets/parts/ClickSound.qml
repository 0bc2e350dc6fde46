import QtQuick
import Plovik

// Plays an effect at each click of the Button that is its parent.
PZUISoundPlayer {
    property string effect: "BaseClick"

    Component.onCompleted: parent.clicked.connect(() => playEffect(effect))
}
