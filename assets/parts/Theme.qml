pragma Singleton
import QtQuick

// The colours and measures that every template shares.
QtObject {
    readonly property color ink: "#232B57"
    readonly property color softInk: "#566096"
    readonly property color snow: "#FFFFFF"
    readonly property color frost: "#EEF7FF"
    readonly property color ice: "#DFEDFB"
    readonly property color mist: "#B9C6EA"
    readonly property color slate: "#5566A8"
    readonly property color coral: "#FF7A59"
    readonly property color gold: "#FFC93C"
    readonly property color cream: "#FFF4D1"
    readonly property color green: "#27C186"
    readonly property color mint: "#6FF0D0"
    readonly property color violet: "#7B4DEB"
    readonly property color sky: "#5FB2F5"
    readonly property color red: "#D0304F"
    // Under white text on a picture.
    readonly property color shade: "#8C171C48"

    readonly property int canvasWidth: 1080
    readonly property int canvasHeight: 1920
    readonly property int margin: 48
    readonly property int radius: 44
    readonly property int touchTarget: 120
    // The strip at the bottom that a banner takes; no control lies in it.
    readonly property int bannerHeight: 100

    readonly property int smallText: 38
    readonly property int bodyText: 48
    readonly property int buttonText: 56
    readonly property int headerText: 72

    // Ink or snow, whichever can be read on that colour.
    function inkOn(ground: color): color {
        return 0.3 * ground.r + 0.59 * ground.g + 0.11 * ground.b > 0.5 ? ink : snow
    }
}
