import QtQuick
import Plovik

// The frozen lake. The pieces are in the order of their classes' IDs, each with its symbol.
PZWorldArtPreset {
    title: "Frozen lake"
    floorTemplates: [
        Component { FloorTile { color: Theme.frost } },
        Component { FloorTile { color: Theme.ice } }
    ]
    hintTemplate: Component { HintMarker {} }
    highlightTemplate: Component { TargetHighlight {} }
    templatesByClassID: [
        /* # */ Component { WallPiece {} },
        /* ! */ Component { PlayerPiece {} },
        /* * */ Component { LoosePiece { source: "pieces/ice" } },
        /* - */ Component { FloorPiece { source: "pieces/crack"; former: "pieces/hole" } },
        /* = */ Component {
            FloorPiece {
                source: "pieces/hole"
                former: sense > 0 ? "pieces/crack" : "pieces/filled_hole"
                onArrived: Effects.play(Effects.shards, this)
            }
        },
        /* + */ Component {
            FloorPiece {
                source: "pieces/filled_hole"
                former: "pieces/hole"
                onArrived: Effects.play(Effects.splash, this)
            }
        },
        /* ? */ Component { TargetPiece {} },
        /* r */ Component { ReflectorPiece { source: "pieces/reflector_bar"; pivot: "pieces/reflector_pivot" } },
        /* R */ Component { ReflectorPiece { source: "pieces/reflector_bar"; pivot: "pieces/reflector_pivot"; angle: 90 } },
        /* t */ Component { ReflectorPiece { source: "pieces/corner_reflector" } },
        /* T */ Component { ReflectorPiece { source: "pieces/corner_reflector"; angle: 90 } },
        /* y */ Component { ReflectorPiece { source: "pieces/corner_reflector"; angle: 180 } },
        /* Y */ Component { ReflectorPiece { source: "pieces/corner_reflector"; angle: 270 } },
        /* $ */ Component { StarPiece {} },
        /* S */ Component { LoosePiece { source: "pieces/log_standing" } },
        /* H */ Component { LogPiece {} },
        /* V */ Component { LogPiece { angle: 90 } },
        /* > */ Component { WhirlpoolPiece {} },
        /* < */ Component { WhirlpoolPiece { clockwise: false } },
        /* P */ Component { PortalPiece { kind: "a" } },
        /* p */ Component { PortalPiece { kind: "b" } },
        /* i */ Component { RiverPiece { angle: 270 } },
        /* k */ Component { RiverPiece { angle: 90 } },
        /* j */ Component { RiverPiece { angle: 180 } },
        /* l */ Component { RiverPiece {} },
        /* _ */ Component { SunkenPiece { source: "pieces/filled_river" } },
        /* / */ Component { TrapPiece {} },
        /* & */ Component { SunkenPiece { source: "pieces/river_trap" } },
        /* O */ Component { ClosedPortalPiece { kind: "a" } },
        /* o */ Component { ClosedPortalPiece { kind: "b" } },
        /* I */ Component { RiverPiece { angle: 270; closed: true } },
        /* K */ Component { RiverPiece { angle: 90; closed: true } },
        /* J */ Component { RiverPiece { angle: 180; closed: true } },
        /* L */ Component { RiverPiece { closed: true } }
    ]
}
