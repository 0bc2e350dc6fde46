import QtQuick
import Plovik

// The looks of the player piece's heads.
PZSkinTemplatePreset {
    skinTemplates: [
        SkinLook { templateId: 10000; source: "heads/bobble_hat" },
        SkinLook { templateId: 10001; source: "heads/sprout" },
        SkinLook { templateId: 10002; source: "heads/earmuffs" },
        SkinLook { templateId: 10003; source: "heads/party_hat" },
        SkinLook { templateId: 10004; source: "heads/chef_hat" },
        SkinLook { templateId: 10005; source: "heads/propeller_cap" },
        SkinLook { templateId: 10006; source: "heads/antlers" },
        SkinLook { templateId: 10007; source: "heads/toadstool" },
        SkinLook { templateId: 10008; source: "heads/pirate_hat" },
        SkinLook { templateId: 10009; source: "heads/viking_helmet" },
        SkinLook { templateId: 10010; source: "heads/wizard_hat" },
        SkinLook { templateId: 10011; source: "heads/crown" }
    ]
}
