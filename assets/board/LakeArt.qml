import QtQuick
import Plovik

// The frozen lake: a template for each class, in the order of their IDs.
PZWorldArtPreset {
    title: "Frozen lake"
    floorTemplates: [
        Component { FloorTile { color: Theme.frost } },
        Component { FloorTile { color: Theme.ice } }
    ]
    hintTemplate: Component { Item { z: 6; CellPicture { source: "pieces/hint_arrow" } } }
    highlightTemplate: Component { Item { z: 6; CellPicture { source: "pieces/highlight" } } }
    templatesByClassID: [
        Component { Item { CellPicture { source: "pieces/wall" } } },
        Component { Item { z: 5; Avatar { x: -80; y: -92; width: 160 } } },
        Component { Item { z: 1; CellPicture { source: "pieces/ice" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/crack" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/hole" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/filled_hole" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/target_ring" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/reflector_bar" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/reflector_bar" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/corner_reflector" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/corner_reflector" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/corner_reflector" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/corner_reflector" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/star" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/log_standing" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/log_lying" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/log_lying" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/whirlpool_arrows" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/whirlpool_arrows" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/portal_a_base" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/portal_b_base" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/river_water" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/river_water" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/river_water" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/river_water" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/filled_river" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/trap_block" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/river_trap" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/portal_a_closed" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/portal_b_closed" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/river_closed" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/river_closed" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/river_closed" } } },
        Component { Item { z: 1; CellPicture { source: "pieces/river_closed" } } }
    ]
}
