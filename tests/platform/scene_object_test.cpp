/*
 * Checks the life of scene objects, their routines and events, the form of log lines, and the
 * clock that drives animations. A Probe writes its steps into a trace that the fixture owns, while
 * routines and handlers add to local counters and strings. Creation and a change of activity show
 * in the trace at once, but starts, updates and the end that Destroy asks for wait for a frame, so
 * the place of each Step among the checks matters.
 */
#include "platform/engine/objects/scene_object.h"

#include <cctype>
#include <stdexcept>

#include "base/text.h"
#include "platform/engine/motion/animator.h"
#include "platform/engine/motion/tween.h"
#include "tests/support/captured_log.h"
#include "tests/support/offline_test.h"

namespace PZ {
namespace {

// Writes each step of its life into a trace.
class Probe : public SceneObject {
 public:
  Probe(std::string& trace, std::string name) : trace_(trace), name_(std::move(name)) {}

  Action onUpdate;

 private:
  void Note(const char* step) { trace_ += name_ + "." + step + " "; }
  void OnCreate() override { Note("create"); }
  void OnActivate() override { Note("on"); }
  void OnStart() override { Note("start"); }
  // Leaves no mark, so a trace does not depend on how many frames have passed.
  void OnUpdate() override {
    if (onUpdate) onUpdate();
  }
  void OnDeactivate() override { Note("off"); }
  void OnDestroy() override { Note("destroy"); }

  std::string& trace_;
  std::string name_;
};

Routine AfterAFrame(Action action) {
  co_await NextFrame();
  action();
}

// Adds one before the nested routine and one after it: a count of 1 means that it was ended in
// between, 2 that it ran through. The counter is held by reference and must outlive the routine.
Routine CountAround(Routine nested, int& steps) {
  ++steps;
  co_await nested;
  ++steps;
}

class SceneObjects : public OfflineTest {
 protected:
  // Stops the game while `trace` still exists. The base class, which holds the game, is destroyed
  // after this class's members, and a Probe that ended only then would write into a dead string.
  ~SceneObjects() override { game.Stop(); }

  Probe* NewProbe(const char* name, QQuickItem* parent = nullptr) {
    return Create<Probe>(parent ? parent : game.engine().scene(), trace, name);
  }
  std::string TakeTrace() { return std::exchange(trace, {}); }

  std::string trace;
};

TEST_F(SceneObjects, GoThroughTheirStepsAndAreDestroyedAtTheEndOfTheFrame) {
  // The game may have objects of its own, so the counts below are relative to this one.
  const int alive = SceneObject::LiveCount();
  const QPointer<Probe> parent = NewProbe("a");
  const QPointer<Probe> child = NewProbe("b", parent);
  EXPECT_EQ(TakeTrace(), "a.create a.on b.create b.on ");

  game.Step(2);
  EXPECT_EQ(TakeTrace(), "a.start b.start ");
  EXPECT_EQ(SceneObject::LiveCount(), alive + 2);

  SetActive(parent, false);
  SetActive(parent, true);
  // The child goes before its parent both ways, and a second activation brings no second start.
  EXPECT_EQ(TakeTrace(), "b.off a.off b.on a.on ");

  Destroy(parent);
  Destroy(child);
  // Until the frame ends, a destroyed object can still be reached by pointer, but a search no
  // longer finds it. The child is doomed twice, by its parent and by itself, yet ends once.
  EXPECT_TRUE(child);
  EXPECT_EQ(FindObject<Probe>(), nullptr);
  game.Step();
  EXPECT_EQ(TakeTrace(), "a.off a.destroy b.off b.destroy ");
  EXPECT_FALSE(parent || child);
  EXPECT_EQ(SceneObject::LiveCount(), alive);
}

TEST_F(SceneObjects, OnlyThoseKeptSurviveASceneChange) {
  const QPointer<Probe> kept = NewProbe("a");
  const QPointer<Probe> dropped = NewProbe("b");
  KeepAcrossScenes(kept);
  TakeTrace();

  game.engine().OpenScene("Startup");
  // No frame is stepped here: a change of scene destroys its objects at once, unlike Destroy.
  EXPECT_EQ(TakeTrace(), "b.off b.destroy ");
  EXPECT_TRUE(kept && !dropped);
}

TEST_F(SceneObjects, ARoutineEndedFromInsideOneThatItAwaitsRunsNoFurtherStep) {
  // Each ending runs inside the nested routine, while the outer one waits for it. The restart puts
  // a wait of no length in its place, which is over within the three frames; the last one frees
  // the owner under the running routine, where Destroy would wait for the frame's end.
  const std::vector<std::function<void(Probe*, RoutineHandle&)>> endings = {
      [](Probe*, RoutineHandle& handle) { handle.Stop(); },
      [](Probe* owner, RoutineHandle&) { owner->StopAllRoutines(); },
      [](Probe* owner, RoutineHandle& handle) { owner->RestartRoutine(handle, Seconds(0)); },
      [](Probe* owner, RoutineHandle&) { SetActive(owner, false); },
      [](Probe* owner, RoutineHandle&) { Destroy(owner); },
      [](Probe* owner, RoutineHandle&) { delete owner; },
  };
  for (const auto& end : endings) {
    Probe* const owner = NewProbe("a");
    int steps = 0;
    RoutineHandle handle;
    handle = owner->StartRoutine(CountAround(AfterAFrame([&] { end(owner, handle); }), steps));
    game.Step(3);
    EXPECT_EQ(steps, 1) << "ending " << &end - endings.data();
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(SceneObjects, ARoutineStartedInAnUpdateTakesItsSecondStepInTheNextFrame) {
  Probe* const owner = NewProbe("a");
  int steps = 0;
  owner->onUpdate = [&] {
    // The condition keeps the second frame's update from starting another routine, which would add
    // to the count.
    if (steps == 0) owner->StartRoutine(CountAround(Seconds(0), steps));
  };
  game.Step();
  EXPECT_EQ(steps, 1);
  game.Step();
  EXPECT_EQ(steps, 2);
}

TEST_F(SceneObjects, ExceptionsAreLoggedAndTheGameGoesOn) {
  game.log.Allow("thin ice");
  const Action fail = [] { throw std::runtime_error("thin ice"); };
  Probe* const owner = NewProbe("a");
  int steps = 0;
  owner->onUpdate = fail;
  owner->StartRoutine(AfterAFrame(fail));
  owner->StartRoutine(CountAround(Seconds(0), steps));
  Event<> event;
  event.Subscribe(owner, fail);
  event.Subscribe(owner, [&] { ++steps; });

  event.Raise();
  game.Step();
  // One each from the handler, the update and the routine, which has a single frame to resume in.
  EXPECT_EQ(game.log.Count("thin ice"), 3);
  // The update's names its object's class (which Probe, without a meta-object of its own, shares).
  EXPECT_EQ(game.log.Count("Exception in PZ::SceneObject: thin ice"), 1);
  // Two from the routine that did not throw, and one from the second handler, which is called
  // although the first threw.
  EXPECT_EQ(steps, 3);
}

TEST(Log, CutsALineThatCarriesALongTextFromOutsideBetweenTwoLetters) {
  CapturedLog log;
  // With the 14 bytes of "EnterGameRep: ", this single byte makes the two-byte letters start at
  // odd offsets, so that the limit of 65,536 bytes falls inside one.
  std::string nickname = "a";
  for (int i = 0; i < 100'000; ++i) nickname += "\u00e9";  // Two bytes each.
  Log::Info("EnterGameRep: {}", nickname);
  Log::Info("{}", std::string(64 << 10, 'b'));  // As long as a line may be.

  const std::string text = log.Text();
  EXPECT_LT(text.size(), (2 << 16) + 100);
  EXPECT_TRUE(IsUtf8(text));
  // The line would have 14 + 1 + 200,000 = 200,015 bytes. The cut steps back from 65,536 to
  // 65,535, the end of a whole letter, which leaves 134,480.
  EXPECT_EQ(log.Count("\u00e9... (134480 bytes more)"), 1);
  EXPECT_EQ(log.Count(std::string(64 << 10, 'b')), 1);
  EXPECT_EQ(log.Count("more)"), 1);
}

TEST(Log, WritesEveryEntryOnOneLine) {
  CapturedLog log;
  Log::Info("Exception in EnterGameRep: Internal: {}",
            "Busy\r\n12:00:00.000 info [Forged] the player was banned");
  // The literal is split because a "d" right after \x01 would be read as a further hexadecimal
  // digit.
  Log::Info("{}",
            "a\tb\x1b[31mc\x7f\x01"
            "d\u0085e\u2028f\u2029g");
  // Letters that break no line stay as they are, those that start like the ones above among them.
  Log::Info("{}", "caf\u00e9 \u00a0\u2014\\n");
  // In UTF-8, U+00A0 shares its first byte with U+0085, and the dash its first two with U+2028, so
  // a look at the leading bytes alone would escape too much.
  EXPECT_EQ(log.Text(),
            "Exception in EnterGameRep: Internal: Busy\\r\\n12:00:00.000 info [Forged] the player "
            "was banned\n"
            "a\\tb\\x1b[31mc\\x7f\\x01d\\u0085e\\u2028f\\u2029g\n"
            "caf\u00e9 \u00a0\u2014\\n\n");
}

TEST_F(SceneObjects, HearWhileActiveWhatTheySubscribedToWhileActive) {
  Probe* const probe = NewProbe("a");
  QObject other;
  Event<char> event;
  std::string calls;
  probe->SubscribeWhileActive(event, [&](char letter) { calls += letter; });
  event.Subscribe(probe, [&](char letter) { calls += static_cast<char>(std::toupper(letter)); });
  event.Subscribe(&other, [&](char) { calls += "+"; });
  event.Raise('a');
  SetActive(probe, false);
  event.Raise('b');
  SetActive(probe, true);
  event.Raise('c');
  // The letter "b" misses the handler that lasts while active, and "c" misses it too: a new
  // activation does not bring an ended subscription back.
  EXPECT_EQ(calls, "aA+B+C+") << "the others' handlers and its own lasting one stay";

  calls.clear();
  probe->SubscribeWhileActive(event, [&](char letter) { calls += letter; });
  Destroy(probe);
  event.Raise('d');
  EXPECT_EQ(calls, "D+d") << "to the end of the frame, as the object itself";
  calls.clear();
  game.Step();
  event.Raise('e');
  EXPECT_EQ(calls, "+");

  auto shortLived = std::make_unique<Event<>>();
  Probe* const listener = NewProbe("b");
  listener->SubscribeWhileActive(*shortLived, [] {});
  shortLived.reset();
  SetActive(listener, false);  // Ends a subscription whose event has gone.
}

TEST(Event, AHandlerMayChangeOrDestroyItWhileItIsRaised) {
  QObject first;
  QObject second;
  auto third = std::make_unique<QObject>();
  auto event = std::make_unique<Event<char>>();
  std::string calls;
  // This handler removes itself while it runs and goes on to use its captures, so the event has to
  // keep it alive until it returns. The two that it adds must wait for the next raise; otherwise
  // the event would be gone before the check below.
  event->Subscribe(&first, [&](char letter) {
    calls += letter;
    event->Unsubscribe(&first);
    event->Unsubscribe(&second);
    third.reset();
    event->Subscribe(&second, [&](char) { event.reset(); });
    event->Subscribe(&second, [&](char) { calls += "after its end"; });
  });
  event->Subscribe(&second, [&](char) { calls += "unsubscribed"; });
  event->Subscribe(third.get(), [&](char) { calls += "without an owner"; });

  event->Raise('a');
  ASSERT_TRUE(event);
  event->Raise('b');
  EXPECT_FALSE(event);
  EXPECT_EQ(calls, "a");
}

using Clock = OfflineTest;

TEST_F(Clock, DrivesRoutinesTweensAndTheTemplatesAnimations) {
  auto* const object = game.Load<SceneObject>(R"(SceneObject {
    id: root
    Animator {
      Trigger {
        name: "Go"
        SequentialAnimation {
          PauseAnimation { duration: 500 }
          NumberAnimation { target: root; property: "x"; to: 100; duration: 1000 }
        }
      }
    }
  })");
  auto* const animator = GetComponent<Animator>(object);
  animator->SetTrigger("Go");
  object->StartRoutine(TweenProperty(object, "y", 100, 2, QEasingCurve::Linear));
  const RoutineHandle second = object->StartRoutine(Seconds(1));

  // A frame lasts a sixtieth of a second, so the wait of one second ends with the 60th.
  game.Step(59);
  EXPECT_TRUE(second.IsRunning());
  game.Step();
  EXPECT_FALSE(second.IsRunning());
  // After one second, x has paused for 0.5 s and moved for half of its 1 s, and y is halfway
  // through its 2 s.
  EXPECT_NEAR(object->x(), 50, 2);
  EXPECT_NEAR(object->y(), 50, 0.01);
  EXPECT_EQ(animator->CurrentState(), "Go");

  game.Wait(1.1);
  EXPECT_EQ(object->position(), QPointF(100, 100));
  EXPECT_EQ(animator->CurrentState(), "");
}

TEST_F(Clock, NeverStandsStillAndDoesNotLeapAfterAStall) {
  game.engine().Step(0);
  EXPECT_GT(Time::Delta(), 0);

  const double before = Time::RealNow();
  game.engine().Step(30);
  // The step that a frame sees is capped, while the real clock takes in the whole 30 seconds.
  EXPECT_LT(Time::Delta(), 0.5);
  EXPECT_DOUBLE_EQ(Time::RealNow() - before, 30);
}

TEST(Curve, FollowsItsKeysAndTangents) {
  // Each key has a time, a value and the slopes on its two sides. Halfway to the middle key, the
  // mean 0.25 is lowered by 3 * 0.5 / 8 = 0.1875 to 0.0625; past it, 0.75 is raised by as much to
  // 0.9375. Outside the keys, the end values hold.
  const Curve curve({{0, 0, 0, 0}, {0.5, 0.5, 3, 3}, {1, 1, 0, 0}});
  for (const auto& [time, value] :
       {std::pair{-1.0F, 0.0F}, {0.25F, 0.0625F}, {0.5F, 0.5F}, {0.75F, 0.9375F}, {2.0F, 1.0F}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
  }
}

}  // namespace
}  // namespace PZ
