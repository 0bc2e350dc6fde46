/*
 * Keeps a board of scene objects in step with a puzzle world. SetWorld and ResetWorld build the
 * board anew through InitializeWorld, while PlayMove and PlayUndo let the rules compute a step and
 * then have EventPlayer show its events one by one. SceneObjectsByGridObject links the two sides:
 * CreateObject fills it, DestroyObject and ClearObjectsAll empty it, and the Find methods read it.
 * IsPlayingEvent is true while a board is built or events are shown, and Undo does nothing during
 * that time.
 */
#include "play/board/plovik_world_controller.h"

#include <stdexcept>

#include "app/core/content/sound_control.h"
#include "app/core/manager.h"
#include "app/services/animator_control.h"
#include "app/services/haptic_control.h"
#include "platform/engine/objects/camera.h"
#include "play/board/plovik_event_player.h"
#include "play/board/skins/skin_controllers.h"
#include "play/board/world_bounds.h"
#include "puzzle/classes/river_classes.h"

namespace PZ {

using namespace Gameplays::Plovik;

// The event player is given the controller while that is still being constructed, so its
// constructor must do no more than store the reference.
PZPlovikWorldController::PZPlovikWorldController()
    : EventPlayer(std::make_unique<PZPlovikEventPlayer>(*this)) {}

// The routines use the event player, and so must end before it does.
PZPlovikWorldController::~PZPlovikWorldController() { StopAllRoutines(); }

void PZPlovikWorldController::SetWorld(std::string levelText) {
  PlayingWorld = std::make_shared<PZPlovikWorld>(std::move(levelText));
  IsPlayingEvent = true;
  // Neither ResetWorld nor PlayUndo lowers this count, so it tells the moves made, not the moves
  // that can be undone.
  TotalStepCount = 0;
  InitializeWorld();
  IsPlayingEvent = false;
}

void PZPlovikWorldController::ResetWorld() {
  if (!PlayingWorld) return;
  IsPlayingEvent = true;
  PlayingWorld->Reset();
  InitializeWorld();
  IsPlayingEvent = false;

  OnResetTriggered.Raise();
  // Comes after the rebuild, so that the trigger reaches the new scene objects and not the ones
  // that were destroyed.
  PZManager::Animator().SetTrigger(GetSceneObjectsAll(), "OnReset");
  PZManager::Haptic().Vibrate(EPZHaptic::Success);
}

void PZPlovikWorldController::InitializeWorld() {
  // Comes first, because running routines still move objects of the old board. A PlayMove or
  // PlayUndo stopped here never reaches its last line, so the callers of this method clear
  // IsPlayingEvent themselves.
  StopAllRoutines();
  ClearObjectsAll();
  CreateFloor();
  CreateObjectsAll();
  Q_EMIT boardBuilt();
  Announce(OnWorldInitialized);
  Announce(OnWorldUpdated);
}

void PZPlovikWorldController::ClearObjectsAll() {
  SceneObjectsByGridObject.clear();
  FloorBoundsList.clear();
  // Scene objects are created under this holder, so tiles and hints, which the map does not know,
  // go with it too.
  Destroy(GridHolder);

  GridHolder = Create<QQuickItem>(this);
  const PZGridVector lastCell{PlayingWorld->Width - 1, PlayingWorld->Height - 1};
  // Centres the grid on the controller's origin. In a world 5 wide and 3 high the last cell is {4,
  // 2}, and a shift by minus half its position brings cell {2, 1} to the origin, as long as
  // positions grow evenly from cell {0, 0}.
  GridHolder->setPosition(Camera::ToPixels(LocalPositionOf(lastCell) / -2));
}

void PZPlovikWorldController::CreateFloor() {
  const Refs<ObjectTemplate>& tiles = defaultArtPreset->floorTemplates;
  // Checked up front, because the modulo below would divide by zero.
  if (tiles.empty()) throw std::out_of_range("The art preset has no floor template.");
  const auto flows = [](const PZGridObject& object) {
    return dynamic_cast<const PZRiverFlowClass*>(object.Class) != nullptr;
  };

  for (int row = 0; row < PlayingWorld->Height; ++row) {
    for (int column = 0; column < PlayingWorld->Width; ++column) {
      const PZGridVector cell{column, row};
      // A cell with a river flow gets no tile, and so adds no box to the bounds either.
      if (PlayingWorld->AnyObjectAt(cell, flows)) continue;
      // Alternates the templates along the diagonals: with two of them, cell {0, 0} gets the
      // first, {1, 0} and {0, 1} the second, and {1, 1} the first again.
      QQuickItem* const tile = CreateObject(tiles[(row + column) % tiles.size()], cell);
      for (const QRectF& box : DrawnBoxesOf(tile)) FloorBoundsList.push_back(box);
    }
  }
}

void PZPlovikWorldController::CreateObjectsAll() {
  for (const PZGridObjectPtr& object : PlayingWorld->Objects) CreateObject(object);
  // The player's scene object is a new one, so the skins have to be put on it again.
  EquipSkinsAll(EquippedSkins);
}

QRectF PZPlovikWorldController::GetBounds(float offsetY) const {
  QRectF bounds = BoxAround(FloorBoundsList);
  // Without boxes the average below would divide by zero.
  if (FloorBoundsList.empty()) return bounds;

  qreal heights = 0;
  for (const QRectF& box : FloorBoundsList) heights += box.height();
  // offsetY counts in average box heights: with boxes 2 and 4 high, an offset of 0.5 adds 1.5.
  // Only the bottom edge moves, as setHeight keeps the top.
  bounds.setHeight(bounds.height() +
                   offsetY * heights / static_cast<qreal>(std::ssize(FloorBoundsList)));
  return bounds;
}

QSize PZPlovikWorldController::boardSize() const {
  return PlayingWorld ? QSize(PlayingWorld->Width, PlayingWorld->Height) : QSize(0, 0);
}

void PZPlovikWorldController::MovePlayer(EPZGridDirection direction) {
  StartRoutine(PlayMove(direction));
}

Routine PZPlovikWorldController::DoMovePlayer(EPZGridDirection direction) {
  const RoutineHandle move = StartRoutine(PlayMove(direction));
  co_await move.Finished();
}

Routine PZPlovikWorldController::PlayMove(EPZGridDirection direction) {
  IsPlayingEvent = true;
  const PZGridActionResultPtr result = PlayingWorld->Step(direction);
  // A result without position changes counts as a refusal, yet its events are still shown before
  // ShowRefusal.
  const bool moves = result && !result->PositionChanges.empty();
  if (result) {
    // Step has already carried out the whole move. It is taken back because the event player reads
    // an object's cell as the start of its motion.
    result->RevertAll();
    if (moves) {
      ++TotalStepCount;
      PZManager::sound().PlayEffect(EPZEffectSound::PlayerMoveStart);
    }
    for (const PZGridEventPtr& event : result->Events) co_await EventPlayer->Play(event);
    // A slide left running aside must reach its cell before the handlers are told that the world
    // is up to date.
    co_await EventPlayer->Settle();
    Announce(OnWorldUpdated);
  }
  if (!moves) ShowRefusal(direction);
  IsPlayingEvent = false;
}

void PZPlovikWorldController::ShowRefusal(EPZGridDirection direction) const {
  QQuickItem* const player = FindPlayerSceneObject();
  PZManager::Animator().SetInteger(player, "CanNotMoveDirection", static_cast<int>(direction));
  PZManager::Animator().SetTrigger(player, "CanNotMove");
  PZManager::sound().PlayEffect(EPZEffectSound::PlayerMoveImpossible);
  PZManager::Haptic().Vibrate(EPZHaptic::Nope);
}

void PZPlovikWorldController::Undo() {
  // An undo now would change the world under events that are still being shown.
  if (IsPlayingEvent) return;
  StartRoutine(PlayUndo());
  OnUndoTriggered.Raise();
  PZManager::Haptic().Vibrate(EPZHaptic::Success);
}

Routine PZPlovikWorldController::DoUndo() {
  const RoutineHandle undo = StartRoutine(PlayUndo());
  co_await undo.Finished();
}

Routine PZPlovikWorldController::PlayUndo() {
  IsPlayingEvent = true;
  if (const PZGridActionResultPtr result = PlayingWorld->Unstep()) {
    // The mirror of PlayMove: Unstep has already taken the step back, so it is applied again for
    // each event to start from the cell where the board shows its object.
    result->ApplyAll();
    // Last event first: a piece that slid and then changed its class has to change back before it
    // slides back.
    for (auto event = result->Events.rbegin(); event != result->Events.rend(); ++event) {
      co_await EventPlayer->Revert(*event);
    }
    co_await EventPlayer->Settle();
    Announce(OnWorldUpdated);
  }
  IsPlayingEvent = false;
}

void PZPlovikWorldController::Announce(const PZOnWorldUpdated& event) const {
  // A handler may set another world, while the next one is still to be given this one.
  const std::shared_ptr<const PZPlovikWorld> world = PlayingWorld;
  event.Raise(*world);
}

QQuickItem* PZPlovikWorldController::FindSceneObject(const PZGridObjectPtr& object) const {
  const auto found = SceneObjectsByGridObject.find(object);
  return found == SceneObjectsByGridObject.end() ? nullptr : found->second.data();
}

QQuickItem* PZPlovikWorldController::FindPlayerSceneObject() const {
  return PlayingWorld ? FindSceneObject(PlayingWorld->PlayerObject()) : nullptr;
}

QQuickItem* PZPlovikWorldController::FindTargetSceneObject() const {
  return PlayingWorld ? FindSceneObject(PlayingWorld->TargetObject()) : nullptr;
}

// Follows the order of the world's objects and leaves out inactive ones. Tiles, hints and
// highlights are not among them, as they belong to no grid object.
std::vector<QQuickItem*> PZPlovikWorldController::GetSceneObjectsAll() const {
  std::vector<QQuickItem*> sceneObjects;
  if (!PlayingWorld) return sceneObjects;
  for (const PZGridObjectPtr& object : PlayingWorld->Objects) {
    QQuickItem* const sceneObject = FindSceneObject(object);
    if (sceneObject && object->IsActive) sceneObjects.push_back(sceneObject);
  }
  return sceneObjects;
}

ObjectTemplate* PZPlovikWorldController::TemplateOf(const PZGridObjectClass& objectClass) const {
  return defaultArtPreset->templatesByClassID.at(objectClass.ID);
}

QQuickItem* PZPlovikWorldController::CreateObject(const PZGridObjectPtr& object) {
  return object ? CreateObject(TemplateOf(*object->Class), object->Position, object) : nullptr;
}

QQuickItem* PZPlovikWorldController::CreateObject(ObjectTemplate* objectTemplate, PZGridVector cell,
                                                  const PZGridObjectPtr& object) {
  return CreateObject(objectTemplate, LocalPositionOf(cell), object);
}

QQuickItem* PZPlovikWorldController::CreateObject(ObjectTemplate* objectTemplate,
                                                  QPointF localPosition,
                                                  const PZGridObjectPtr& object) {
  // A null object is never entered in the map, so any number of scene objects without a grid
  // object pass this test.
  if (SceneObjectsByGridObject.contains(object)) {
    throw std::invalid_argument("The grid object has a scene object already.");
  }
  QQuickItem* const sceneObject = Instantiate(objectTemplate, GridHolder);
  if (!sceneObject) return nullptr;
  sceneObject->setPosition(Camera::ToPixels(localPosition));
  if (object) SceneObjectsByGridObject.emplace(object, sceneObject);
  return sceneObject;
}

QQuickItem* PZPlovikWorldController::CreateHintObject(PZGridVector cell) {
  return CreateObject(defaultArtPreset->hintTemplate, cell);
}

QQuickItem* PZPlovikWorldController::HighlightTarget() {
  const PZGridObjectPtr target = PlayingWorld ? PlayingWorld->TargetObject() : nullptr;
  // Made without naming the target as its grid object, since the target normally has a scene
  // object already and a second one would throw.
  return target ? CreateObject(defaultArtPreset->highlightTemplate, target->Position) : nullptr;
}

void PZPlovikWorldController::DestroyObject(const PZGridObjectPtr& object) {
  // The map is what leads to the scene object, so it is looked up before its entry is erased.
  Destroy(FindSceneObject(object));
  SceneObjectsByGridObject.erase(object);
}

void PZPlovikWorldController::ChangeClass(const PZGridObjectPtr& object,
                                          const PZGridObjectClass& objectClass) {
  if (!FindSceneObject(object)) return;
  // The old entry must go first, or CreateObject would throw. The new class comes as an argument
  // because the object's own class need not have changed yet while the event is shown.
  DestroyObject(object);
  CreateObject(TemplateOf(objectClass), object->Position, object);
}

void PZPlovikWorldController::SetEquippedSkins(std::vector<PZSkin> skins) {
  // Kept for the boards to come, which CreateObjectsAll dresses with the same skins.
  EquippedSkins = std::move(skins);
  EquipSkinsAll(EquippedSkins);
}

void PZPlovikWorldController::EquipSkinsAll(std::span<const PZSkin> skins) const {
  Dress(GetComponentInChildren<PZPlovikSkinController>(FindPlayerSceneObject()), skins);
}

}  // namespace PZ
