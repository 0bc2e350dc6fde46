import QtQuick
import Plovik

// A label that shows the localised text of `key`.
Label {
    property alias key: localized.localizationKey
    readonly property alias uiText: localized

    PZUIText { id: localized }
}
