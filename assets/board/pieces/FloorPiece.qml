import QtQuick
import Plovik

// A piece in the floor. The one whose place it takes dwindles on top of it.
Piece {
    id: piece

    property alias source: picture.source
    property string former

    CellPicture { id: picture }
    CellPicture { visible: piece.change > 0; source: piece.former; scale: piece.change }
}
