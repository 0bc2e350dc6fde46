#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/core/content/sounds.h"
#include "app/core/popup_type.h"
#include "app/core/scene.h"
#include "platform/device/crash_reporter.h"

namespace PZ {

class PZManager;

// The maps of the sandbox.
struct PZSandboxConfig {
  struct MapAsset {
    std::string name;
    std::string text;
  };

  std::vector<MapAsset> mapAssets;
};

// The class of a scene's logic component.
struct PZSceneAttribute {
  PZScene* (*type)();
};

// The class that a popup's template must have at its root.
struct PZPopupAttribute {
  const QMetaObject* type;
};

// All that the controls are given: the data shipped with the game, and the tables of the concrete
// classes, which only the launcher knows.
struct PZManagerConfig {
  struct NamedTemplate {
    std::string name;            // A member of EPZPopupType.
    std::string objectTemplate;  // A path under assets/.
  };

  // Logs an error for each popup template whose name is no member.
  void Validate() const;

  CrashReporter::Settings crashReporter;
  std::vector<NamedTemplate> popupTemplates;
  std::optional<PZSoundConfig> sound;
  PZSandboxConfig sandbox;
  std::string configTable;
  std::string localizationTable;

  std::vector<void (*)(PZManager&)> startupOrder;
  std::map<EPZSceneType, PZSceneAttribute> sceneAttributes;
  std::map<EPZPopupType, PZPopupAttribute> popupAttributes;
};

}  // namespace PZ
