import QtQuick
import Plovik

// The looks of the player piece's heads.
PZSkinTemplatePreset {
    skinTemplates: [
        SkinLook { skinId: 10000; source: "heads/bobble_hat" },
        SkinLook { skinId: 10001; source: "heads/sprout" },
        SkinLook { skinId: 10002; source: "heads/earmuffs" },
        SkinLook { skinId: 10003; source: "heads/party_hat" },
        SkinLook { skinId: 10004; source: "heads/chef_hat" },
        SkinLook { skinId: 10005; source: "heads/propeller_cap" },
        SkinLook { skinId: 10006; source: "heads/antlers" },
        SkinLook { skinId: 10007; source: "heads/toadstool" },
        SkinLook { skinId: 10008; source: "heads/pirate_hat" },
        SkinLook { skinId: 10009; source: "heads/viking_helmet" },
        SkinLook { skinId: 10010; source: "heads/wizard_hat" },
        SkinLook { skinId: 10011; source: "heads/crown" }
    ]
}
