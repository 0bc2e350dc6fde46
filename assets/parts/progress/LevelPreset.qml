import QtQuick
import Plovik

// What each level brings: a kind of piece, or else harder boards, shown by the companion itself.
PZTikloLevelUpItemPreset {
    component Level: TikloLevelUpRow {
        id: row

        property int number
        property var layers

        level: number
        descriptionL10nKey: "TikloLevel" + number
        iconTemplate: Component { LevelPicture { layers: row.layers } }
    }

    levelItems: levels

    readonly property list<QtObject> levels: [
        Level { number: 1; layers: ["pieces/wall"] },
        Level { number: 2; layers: ["pieces/star"] },
        Level { number: 3; layers: ["pieces/ice"] },
        Level { number: 4; layers: ["pieces/hole"] },
        Level { number: 5; layers: ["pieces/crack"] },
        Level { number: 6; layers: ["pieces/reflector_pivot", "pieces/reflector_bar"] },
        Level { number: 7; layers: ["companion/level_07"] },
        Level { number: 8; layers: ["pieces/portal_a_base", "pieces/portal_a_ring"] },
        Level { number: 9; layers: ["companion/level_09"] },
        Level { number: 10; layers: ["pieces/corner_reflector"] },
        Level { number: 11; layers: ["companion/level_11"] },
        Level { number: 12; layers: ["pieces/whirlpool_pool", "pieces/whirlpool_swirl", "pieces/whirlpool_arrows"] },
        Level { number: 13; layers: ["companion/level_13"] },
        Level { number: 14; layers: ["pieces/log_lying"] },
        Level { number: 15; layers: ["pieces/log_standing"] },
        Level { number: 16; layers: ["companion/level_16"] },
        Level { number: 17; layers: ["pieces/river_water", "pieces/river_chevrons"] },
        Level { number: 18; layers: ["companion/level_18"] },
        Level { number: 19; layers: ["pieces/trap_block", "pieces/trap_teeth"] },
        Level { number: 20; layers: ["icons/items/crown"] }
    ]
}
