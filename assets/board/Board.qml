import QtQuick
import QtQuick.Window
import Plovik

// A puzzle in its white frame, as large as fits this item, in its middle.
Item {
    id: board

    readonly property alias controller: controller
    // Null unless `takesInput`.
    readonly property PZPlovikWorldPlayerInputHandler inputHandler: takesInput ? handler : null
    property bool takesInput: true
    property alias inputEnabledOnAwake: handler.isEnabledOnAwake
    // The frame's rectangle in this item; empty while there is no world.
    readonly property rect frame: Qt.rect(plate.x, plate.y, plate.width, plate.height)

    readonly property int columns: controller.boardSize.width
    readonly property int rows: controller.boardSize.height
    readonly property real rim: snap(Math.min(width, height) * 0.024)
    // A pixel of the screen in canvas units. Cells of whole pixels are sharp and meet without seams.
    readonly property real pixel: Math.max(Theme.canvasWidth / Math.max(Window.width, 1),
                                           Theme.canvasHeight / Math.max(Window.height, 1))
                                  / Screen.devicePixelRatio
    readonly property real cell: snap(Math.min((width - 2 * rim) / Math.max(columns, 1),
                                               (height - 3 * rim) / Math.max(rows, 1)))

    function snap(length: real): real { return Math.floor(length / pixel) * pixel }

    width: 1020
    height: 1140

    Plate {
        x: plate.x
        y: plate.y + board.rim
        width: plate.width
        height: plate.height
        radius: plate.radius
        color: "#38232B57"
    }
    Plate {
        id: plate
        x: board.snap((board.width - width) / 2)
        y: board.snap((board.height - board.rim - height) / 2)
        width: board.columns > 0 ? board.columns * board.cell + 2 * board.rim : 0
        height: board.rows > 0 ? board.rows * board.cell + 2 * board.rim : 0
        radius: 1.8 * board.rim
    }

    PZWorldCameraDirector {
        id: camera
        worldController: controller
        renderTextureToCopy: RenderTexture {}
        marginRatio: 0.0625
        offsetY: 0.25

        PZPlovikWorldController {
            id: controller
            defaultArtPreset: LakeArt {}
            pushDurationMultiplier: 2.4

            PZPlovikWorldPlayerInputHandler {
                id: handler
                visible: board.takesInput
                isEnabledOnAwake: true
            }
        }
    }

    // The camera's view is a square around the floor. It may overhang this item, since all beside
    // the floor is clear; so a narrow or a flat board grows to the frame's limits too.
    PZUIWorldRenderer {
        x: plate.x + (plate.width - width) / 2
        y: plate.y + (plate.height - height) / 2 - camera.worldPosition.y * board.cell
        width: 2 * camera.orthographicSize * board.cell
        height: width
        director: camera

        RawImage { anchors.fill: parent; clip: false }
    }
}
