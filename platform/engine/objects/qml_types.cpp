/*
 * Makes the engine's classes and the Tables singleton known to QML under one module, before a
 * template can name them.
 */
#include "platform/engine/objects/qml_types.h"

#include <mutex>

#include "platform/engine/motion/animator.h"
#include "platform/engine/objects/camera.h"
#include "platform/engine/objects/tables.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/fade.h"
#include "platform/engine/widgets/label.h"
#include "platform/engine/widgets/picture.h"
#include "platform/engine/widgets/plate.h"
#include "platform/engine/widgets/raster_item.h"
#include "platform/engine/widgets/scatter.h"
#include "platform/engine/widgets/scroll_view.h"
#include "platform/engine/widgets/values.h"
#include "platform/engine/window/input.h"

namespace PZ {

void RegisterEngineTypes() {
  // QML keeps its type registry for the whole process, so once is enough for any number of
  // engines. A thread that calls during the first registration waits until it is complete.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterQmlTypes<SceneObject, Animator, Trigger, Camera, RenderTexture, RawImage, InputBlocker,
                     Zoom, Curtain, Picture, Plate, Scatter, Label, Button, Toggle, ToggleGroup,
                     Graphic, Slider, LayoutElement, InputField, ScrollView, FadeAsOne>();
    // Unlike the types above, templates do not create this one: QML calls the factory when an
    // engine first needs Tables, and that engine then owns the object.
    qmlRegisterSingletonType<Tables>("Plovik", 1, 0, "Tables",
                                     [](QQmlEngine*, QJSEngine*) { return new Tables; });
  });
}

}  // namespace PZ
