import QtQuick
import Plovik

// The looks of the player piece's bodies.
PZSkinTemplatePreset {
    skinTemplates: [
        SkinLook { templateId: 20000; source: "bodies/coral" },
        SkinLook { templateId: 20001; source: "bodies/penguin" },
        SkinLook { templateId: 20002; source: "bodies/polar_bear" },
        SkinLook { templateId: 20003; source: "bodies/bumblebee" },
        SkinLook { templateId: 20004; source: "bodies/fox" },
        SkinLook { templateId: 20005; source: "bodies/axolotl" },
        SkinLook { templateId: 20006; source: "bodies/yeti" },
        SkinLook { templateId: 20007; source: "bodies/dragon" }
    ]
}
