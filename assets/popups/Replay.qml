import QtQuick
import Plovik

PZUIReplayPopup {
    // Chooses whose solution is shown.
    component SolutionTab: Tab { width: (parent.width - parent.spacing) / 2 }
    component TransportButton: PushButton {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 400
    }

    headerRect: frame.header
    headerTmpText: frame.header
    closeButtons: [frame.closeButton]
    stepCountTmpText: moves
    myRecordToggle: own
    competitorRecordTmpText: rival.title
    competitorRecordToggle: rival
    playButton: play
    rewindButton: rewind
    worldController: board.controller

    ToggleGroup { id: solutions }
    PopupFrame {
        id: frame
        cardWidth: 960
        spacing: 28
        headerKey: "Replay"
        hasCloseButton: true

        Row {
            width: parent.width
            spacing: 20

            // Without a rival there is nothing to choose.
            SolutionTab { id: own; group: solutions; visible: rival.visible; key: "ReplayOwnSolution" }
            SolutionTab { id: rival; group: solutions; isOn: true }
        }
        Plate {
            width: parent.width
            height: width
            radius: Theme.radius
            color: Theme.sky

            Board {
                id: board
                anchors { fill: parent; margins: 24 }
                takesInput: false
            }
        }
        Item {
            width: parent.width
            height: 170

            Label {
                id: moves
                anchors.verticalCenter: parent.verticalCenter
                width: 400
                richText: "0<size=36><br>Moves</size>"
                size: 96
                color: Theme.ink
            }
            TransportButton { id: play; color: Theme.coral; icon: "play"; key: "Play" }
            TransportButton { id: rewind; color: Theme.ice; icon: "replay"; key: "ReplayRewind" }
        }
    }
}
