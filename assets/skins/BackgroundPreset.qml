import QtQuick
import Plovik

// The looks of the backgrounds of a play.
PZSkinTemplatePreset {
    skinTemplates: [
        SkinLook { templateId: 40000; source: "backgrounds/frozen_lake" },
        SkinLook { templateId: 40001; source: "backgrounds/pine_forest" },
        SkinLook { templateId: 40002; source: "backgrounds/sunset_bay" },
        SkinLook { templateId: 40003; source: "backgrounds/winter_village" },
        SkinLook { templateId: 40004; source: "backgrounds/crystal_cave" },
        SkinLook { templateId: 40005; source: "backgrounds/aurora" }
    ]
}
