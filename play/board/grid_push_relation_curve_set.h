#pragma once

#include <map>

#include "platform/engine/motion/tween.h"
#include "platform/engine/objects/scene_object.h"
#include "puzzle/grid/grid_event_player.h"
#include "puzzle/grid/grid_events.h"

namespace PZ {

// A piece's own easing for the moves in which it pushes or is pushed.
class PZGridPushRelationCurveSet : public SceneObject {
  Q_OBJECT

 public:
  using Relation = Gameplays::GridSystem::EPZGridPushRelationType;
  using PlayDirection = Gameplays::GridSystem::EPZPlayDirection;

  // Lists of [time, value, inTangent, outTangent].
  PZ_FIELD(QVariantList, pusherMovementCurve)
  PZ_FIELD(QVariantList, targetMovementCurve)

  // The share of the way at that share of the time. Backward retraces the forward easing.
  float Evaluate(Relation relation, float time, PlayDirection direction) const;

  std::map<Relation, Curve> CurveByType;

 protected:
  void OnCreate() override;
};

}  // namespace PZ
