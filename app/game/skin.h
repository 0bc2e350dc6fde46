#pragma once

#include <cstdint>
#include <string>

namespace PZ {

// What a skin dresses: the head or the body of the player piece, or the board's background.
struct PZSkinPart {
  static const PZSkinPart empty;

  int id = -1;
  std::string name;
  std::string category;
  std::string subcategory;
};

// A kind of skin.
struct PZSkinTemplate {
  static const PZSkinTemplate empty;

  int id = -1;
  std::string name;
  PZSkinPart part;
};

// One skin that a player owns.
struct PZSkin {
  static const PZSkin empty;

  int templateId() const { return skinTemplate.id; }
  const std::string& name() const { return skinTemplate.name; }
  const PZSkinPart& part() const { return skinTemplate.part; }

  std::int64_t id = -1;  // Given by the back end.
  PZSkinTemplate skinTemplate;
};

inline const PZSkinPart PZSkinPart::empty;
inline const PZSkinTemplate PZSkinTemplate::empty;
inline const PZSkin PZSkin::empty;

}  // namespace PZ
