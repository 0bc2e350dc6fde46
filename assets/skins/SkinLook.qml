import QtQuick
import Plovik

// A skin that is one picture over the whole of its placeholder.
SkinTemplateRow {
    id: look

    property string source

    thumbnailSprite: "thumbnails/" + templateId
    objectTemplate: Component {
        Picture { anchors.fill: parent; source: look.source }
    }
}
