import QtQuick
import Plovik

// A skin that is one picture over the whole of its placeholder.
SkinTemplateRow {
    id: look

    property int skinId
    property string source

    templateId: skinId
    thumbnailSprite: "thumbnails/" + skinId
    objectTemplate: Component {
        Picture { anchors.fill: parent; source: look.source }
    }
}
