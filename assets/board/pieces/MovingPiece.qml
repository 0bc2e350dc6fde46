import QtQuick
import Plovik

// A piece that slides: it stretches on its way, leaves a track, and squashes against what stops it.
Piece {
    id: piece

    property int deltaX
    property int deltaY
    property int lastMoverStopDirection
    property bool isOverlap

    property alias art: body.data
    // The way it last slid or was stopped in.
    property point heading
    property point slideStart
    readonly property bool sliding: deltaX !== 0 || deltaY !== 0
    // Each is 1 at its strongest, and swings back to 0.
    property real lean: 0
    property real squash: 0
    property real jolt: 0
    // Over a crack or a hole it settles in, and lets the hole show around it.
    property real sag: isOverlap && !sliding && lean === 0 ? 1 : 0
    readonly property real stretch: 0.12 * lean - 0.24 * squash

    function headingOf(direction: int): point {
        return Qt.point([0, 0, -1, 1][direction], [-1, 1, 0, 0][direction])
    }

    z: 4
    onSlidingChanged: {
        if (sliding) {
            straightening.stop()
            heading = Qt.point(deltaX, deltaY)
            slideStart = Qt.point(x, y)
            lean = 1
        } else {
            straightening.restart()
            Effects.skid(piece, slideStart)
        }
    }

    Behavior on sag { NumberAnimation { duration: 120 } }
    NumberAnimation { id: straightening; target: piece; property: "lean"; to: 0; duration: 110 }

    Item {
        id: body
        x: 16 * piece.squash * piece.heading.x
        y: 16 * piece.squash * piece.heading.y + 6 * piece.sag + 22 * piece.gone
        scale: 1 + 0.14 * piece.jolt - 0.2 * piece.sag - 0.5 * piece.gone - 0.5 * piece.shrink
        rotation: -7 * piece.sag
        transform: Scale {
            xScale: 1 + piece.stretch * (piece.heading.x ? 1 : -0.6)
            yScale: 1 + piece.stretch * (piece.heading.x ? -0.6 : 1)
        }
    }

    // The pusher is checked for an instant as it strikes, and what it strikes is off at once.
    PZGridPushRelationCurveSet {
        pusherMovementCurve: [[0, 0, 1.2, 1.2], [0.35, 0.2, 0.4, 0.4], [1, 1, 1.2, 1.2]]
        targetMovementCurve: [[0, 0, 1.6, 1.6], [1, 1, 1, 1]]
    }

    Trigger {
        name: "LastMoverStop"
        onFired: {
            piece.heading = piece.headingOf(piece.lastMoverStopDirection)
            if (piece.lean === 0 || !piece.isActive) return
            Effects.play(Effects.snow, piece, {
                x: piece.x + 56 * piece.heading.x,
                y: piece.y + 56 * piece.heading.y,
                heading: Math.atan2(-piece.heading.y, -piece.heading.x) * 180 / Math.PI
            })
        }
        NumberAnimation {
            target: piece
            property: "squash"
            from: 1
            to: 0
            duration: 300
            easing { type: Easing.OutBack; overshoot: 3 }
        }
    }
    Trigger {
        name: "OnCollision"
        NumberAnimation { target: piece; property: "jolt"; from: 1; to: 0; duration: 160 }
    }
}
