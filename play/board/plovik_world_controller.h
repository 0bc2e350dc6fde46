#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/game/skin.h"
#include "platform/engine/objects/scene_object.h"
#include "play/board/world_art_preset.h"
#include "puzzle/plovik_world.h"

namespace PZ {

using Gameplays::GridSystem::EPZGridDirection;
using Gameplays::GridSystem::PZGridObjectClass;
using Gameplays::GridSystem::PZGridObjectPtr;
using Gameplays::GridSystem::PZGridVector;
using Gameplays::Plovik::PZPlovikWorld;

class PZPlovikEventPlayer;

// Owns the world of a puzzle and the scene objects that show it. The rules resolve a move at once;
// the controller takes it back and plays it again event by event.
//
// The middle of the board lies at the controller's origin, and a cell is one unit wide.
class PZPlovikWorldController : public SceneObject {
  Q_OBJECT
  // In cells, for the template that frames the board.
  Q_PROPERTY(QSize boardSize READ boardSize NOTIFY boardBuilt)

 public:
  using PZOnResetTriggered = Event<>;
  using PZOnUndoTriggered = Event<>;
  using PZOnWorldInitialized = Event<const PZPlovikWorld&>;
  using PZOnWorldUpdated = Event<const PZPlovikWorld&>;

  PZPlovikWorldController();
  ~PZPlovikWorldController() override;

  // Both end a move or an undo that is playing. A faulty level text throws and changes nothing.
  void SetWorld(std::string levelText);
  void ResetWorld();
  // The steps of a build.
  void InitializeWorld();
  void ClearObjectsAll();
  void CreateObjectsAll();

  bool IsGameEnded() const { return PlayingWorld && PlayingWorld->IsGameEnded(); }
  std::string GetSteps() const { return PlayingWorld ? PlayingWorld->GetSteps() : std::string(); }
  int GetNumStars() const { return PlayingWorld ? PlayingWorld->GetCollectedSubTargetCount() : 0; }
  float GetPushDurationMultiplier() const { return pushDurationMultiplier; }
  // The floor in the camera's world, with `offsetY` tiles of room above it.
  QRectF GetBounds(float offsetY) const;
  QSize boardSize() const;

  // Only for a board that has a world and is not playing.
  void MovePlayer(EPZGridDirection direction);
  // The same, ending with the move. The move itself always runs on the controller: a build ends it
  // whoever waits for it, and stopping this routine does not leave it half made.
  Routine DoMovePlayer(EPZGridDirection direction);
  // Does nothing while the board is playing.
  void Undo();
  Routine DoUndo();

  QQuickItem* FindSceneObject(const PZGridObjectPtr& object) const;
  QQuickItem* FindPlayerSceneObject() const;
  QQuickItem* FindTargetSceneObject() const;
  // Those of the active grid objects.
  std::vector<QQuickItem*> GetSceneObjectsAll() const;

  // Whatever these create goes away at the next build; keep it in a QPointer.
  QQuickItem* CreateObject(const PZGridObjectPtr& object);
  QQuickItem* CreateObject(ObjectTemplate* objectTemplate, PZGridVector cell,
                           const PZGridObjectPtr& object = nullptr);
  QQuickItem* CreateObject(ObjectTemplate* objectTemplate, QPointF localPosition,
                           const PZGridObjectPtr& object = nullptr);
  QQuickItem* CreateHintObject(PZGridVector cell);
  QQuickItem* HighlightTarget();
  void DestroyObject(const PZGridObjectPtr& object);
  // Replaces the scene object only; the grid object keeps its class.
  void ChangeClass(const PZGridObjectPtr& object, const PZGridObjectClass& objectClass);

  // The player piece wears them in this and every later build.
  void SetEquippedSkins(std::vector<PZSkin> skins);
  void EquipSkinsAll(std::span<const PZSkin> skins) const;

  // Where a cell lies inside GridHolder, in units.
  static QPointF LocalPositionOf(PZGridVector cell) { return QPointF(cell.X, -cell.Y); }

  PZOnResetTriggered OnResetTriggered;
  PZOnUndoTriggered OnUndoTriggered;  // Also when there was nothing to undo.
  PZOnWorldInitialized OnWorldInitialized;
  PZOnWorldUpdated OnWorldUpdated;  // After each build, move and undo.

  QPointer<QQuickItem> GridHolder;
  std::shared_ptr<PZPlovikWorld> PlayingWorld;
  bool IsPlayingEvent = true;  // Also while there is no world.
  int TotalStepCount = 0;      // Neither an undo nor a reset lowers it.
  std::unordered_map<PZGridObjectPtr, QPointer<QQuickItem>> SceneObjectsByGridObject;
  std::vector<QRectF> FloorBoundsList;
  const std::unique_ptr<PZPlovikEventPlayer> EventPlayer;
  std::vector<PZSkin> EquippedSkins;

  PZ_REF(PZWorldArtPreset, defaultArtPreset)
  PZ_FIELD(float, pushDurationMultiplier, 1)

 Q_SIGNALS:
  void boardBuilt();

 private:
  void CreateFloor();
  ObjectTemplate* TemplateOf(const PZGridObjectClass& objectClass) const;
  Routine PlayMove(EPZGridDirection direction);
  Routine PlayUndo();
  void ShowRefusal(EPZGridDirection direction) const;
  void Announce(const PZOnWorldUpdated& event) const;
};

}  // namespace PZ
