#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/named_enum.h"

// The records that the game keeps on the device. Their ids and field names are the stored format.
namespace PZ {

PZ_ENUM(EPZAccountChannel, NotAvailable, EditorAnomymous, QorvAnonymous, GPGS, GameCenter)

struct PZAccountPref {
  static constexpr std::string_view kId = "PZAccountPref";
  bool isForceSignInAnonymously = false;
  EPZAccountChannel lastAccountChannel = EPZAccountChannel::NotAvailable;
  std::string lastPlatformId = "N/A";
};

struct PZAdsPref {
  static constexpr std::string_view kId = "PZAdsPref";
  int ingamePlayNextCounter = 0;
};

struct PZSkinPref {
  static constexpr std::string_view kId = "PZSkinPref";
  int inventoryPopupOpenCounter = 0;
  // A skin that was won and put off for later, until the inventory is next opened.
  bool isNewSkinWaiting = false;

  // Whether the skin buttons call the player to the inventory.
  bool CallsToInventory() const { return inventoryPopupOpenCounter == 0 || isNewSkinWaiting; }
};

struct PZStagePlayPref {
  static constexpr std::string_view kId = "PZStagePlayPref";
  bool shouldGuideRouletteButton = true;
};

// A claim of a play's roulette that has been sent and not yet answered, kept so that a game that
// ends meanwhile sends it again when it next signs in: entering the game settles a play left
// unclaimed with no pocket. The back end answers a claim sent again as it answered the first.
// A playRecordId of 0 is none.
struct PZUnansweredClaimPref {
  static constexpr std::string_view kId = "PZUnansweredClaimPref";
  std::int64_t playRecordId = 0;
  int rouletteId = 0;
  int pocketIndex = -1;
  bool withAds = false;
};

// A hint that an advertisement has paid for, sent and not yet answered, likewise. Sent again with
// the hints that the game held, it buys nothing when the first was sold.
struct PZUnansweredAdHintPref {
  static constexpr std::string_view kId = "PZUnansweredAdHintPref";
  std::int64_t playRecordId = 0;
  int numReceivedHints = 0;
};

struct PZHapticPref {
  static constexpr std::string_view kId = "PZHapticPref";
  bool useHaptic = true;
};

struct PZNotificationPref {
  static constexpr std::string_view kId = "PZNotificationPref";
  bool useNotification = true;
};

struct PZSoundPref {
  static constexpr std::string_view kId = "PZSoundPref";
  bool bgmOn = true;
  bool effectOn = true;
  float bgmVolume = 1;
  float effectVolume = 1;
};

}  // namespace PZ
