/*
 * Eases a pushing or pushed piece by the curve of its relation, and leaves the other relations
 * linear.
 */
#include "play/board/grid_push_relation_curve_set.h"

#include <algorithm>

namespace PZ {

void PZGridPushRelationCurveSet::OnCreate() {
  CurveByType = {{Relation::Pusher, Curve::FromTemplate(pusherMovementCurve)},
                 {Relation::Target, Curve::FromTemplate(targetMovementCurve)}};
}

float PZGridPushRelationCurveSet::Evaluate(Relation relation, float time,
                                           PlayDirection direction) const {
  const auto curve = CurveByType.find(relation);
  if (curve == CurveByType.end()) return time;
  const auto mirror = [direction](float share) {
    return direction == PlayDirection::Forward ? share : 1 - share;
  };
  // Backward at time 0.25 reads the curve at 0.75; a value of 0.9 there gives 0.1.
  return mirror(curve->second.Evaluate(std::clamp(mirror(time), 0.0F, 1.0F)));
}

}  // namespace PZ
