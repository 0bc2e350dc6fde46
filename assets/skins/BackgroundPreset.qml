import QtQuick
import Plovik

// The looks of the backgrounds of a play.
PZSkinTemplatePreset {
    skinTemplates: [
        SkinLook { skinId: 40000; source: "backgrounds/frozen_lake" },
        SkinLook { skinId: 40001; source: "backgrounds/pine_forest" },
        SkinLook { skinId: 40002; source: "backgrounds/sunset_bay" },
        SkinLook { skinId: 40003; source: "backgrounds/winter_village" },
        SkinLook { skinId: 40004; source: "backgrounds/crystal_cave" },
        SkinLook { skinId: 40005; source: "backgrounds/aurora" }
    ]
}
