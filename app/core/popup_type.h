#pragma once

#include "base/named_enum.h"

namespace PZ {

// A member's name is also the name of the popup's template.
PZ_ENUM(EPZPopupType, Simple, Confirm, BlockedUser, Replay, NicknameChange, TikloLevelUp,
        TikloLevelUpRoadmap, PlovikSkinInventory, NewSkin, Option, Credit, TermsAgreement,
        AccountDelete, NetworkRetry, VersionUpdate, MaintenanceAnnouncement, NegativeConfirm,
        CommonAnnouncement, DailyPlayReward, LockedSkin)

}  // namespace PZ
