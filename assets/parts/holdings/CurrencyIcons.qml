import QtQuick
import Plovik

// By the ids of the back end's currency table.
PZCurrencySpritePreset {
    iconSprites: ["", "icons/items/coin", "icons/items/part", "icons/items/treasure_closed",
                  "icons/items/ticket"]
}
