import QtQuick
import Plovik

// A one-colour glyph of art/icons/glyphs.
Picture {
    property string name

    width: 72
    height: width
    source: name && "icons/glyphs/" + name
    tint: Theme.ink
}
