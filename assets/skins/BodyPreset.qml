import QtQuick
import Plovik

// The looks of the player piece's bodies.
PZSkinTemplatePreset {
    skinTemplates: [
        SkinLook { skinId: 20000; source: "bodies/coral" },
        SkinLook { skinId: 20001; source: "bodies/penguin" },
        SkinLook { skinId: 20002; source: "bodies/polar_bear" },
        SkinLook { skinId: 20003; source: "bodies/bumblebee" },
        SkinLook { skinId: 20004; source: "bodies/fox" },
        SkinLook { skinId: 20005; source: "bodies/axolotl" },
        SkinLook { skinId: 20006; source: "bodies/yeti" },
        SkinLook { skinId: 20007; source: "bodies/dragon" }
    ]
}
