/*
 * Tests input and widgets in a running game: markup is loaded, the game is clicked, typed at or
 * stepped by frames, and then widget state, Input or the pixels of a grabbed picture are checked.
 * The Presses tests share one button and a count of its clicks that runs on through a test, so an
 * expected number includes the clicks before it. Clicks are given in canvas units, whereas
 * pictures are read in window pixels, half as many across while the window keeps its first size.
 */
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "platform/engine/engine.h"
#include "platform/engine/objects/camera.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/fade.h"
#include "platform/engine/widgets/label.h"
#include "platform/engine/widgets/raster_item.h"
#include "platform/engine/widgets/values.h"
#include "platform/engine/window/game_window.h"
#include "platform/engine/window/input.h"
#include "tests/support/offline_test.h"

namespace PZ {
namespace {

constexpr QPointF kOnButton{100, 100};
constexpr QPointF kBesideButton{700, 900};

// SetUp loads a fresh button and counts its clicks, from mouse and touch alike. A test that opens
// a scene again loads the button and adds the handler anew, but clicks is not reset then.
class Presses : public OfflineTest {
 protected:
  void SetUp() override {
    OfflineTest::SetUp();
    Input::Get().TrackTouches(true);
    button = game.Load<Button>("Button { width: 200; height: 200 }");
    AddClick(button, button, [this] { ++clicks; });
  }

  // What the board sees of a press and of a touch at that point.
  std::string Gestures(QPointF point) {
    // Presses with the mouse, then with a finger, and looks while each is still down. "mouse touch
    // " means that the board saw both, an empty string that it saw neither. On the button the pair
    // makes two clicks. The last step gives the final release a frame before the caller goes on.
    std::string seen;
    const auto look = [&] {
      if (Input::Get().mouse().pressedThisFrame) seen += "mouse ";
      if (!Input::Get().touches().empty()) seen += "touch ";
    };
    game.MouseDown(point);
    look();
    game.MouseUp(point);
    game.TouchDown(point);
    look();
    game.TouchUp(point);
    game.Step();
    return seen;
  }

  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(Presses, GoEitherToAButtonOrToTheBoardAndOnlyOnce) {
  EXPECT_EQ(Gestures(kBesideButton), "mouse touch ");
  EXPECT_EQ(Gestures(kOnButton), "");
  EXPECT_EQ(clicks, 2);

  // A press let go elsewhere is no click, and a button that is not interactable still keeps
  // presses from the board, so the count stays at 2.
  game.MouseDown(kOnButton);
  game.MouseUp(kBesideButton);
  button->SetInteractable(false);
  EXPECT_EQ(Gestures(kOnButton), "");
  EXPECT_EQ(clicks, 2);
}

TEST_F(Presses, AndKeysButEscapeStopAtABlocker) {
  QQuickItem* const blocker = game.Load("InputBlocker { anchors.fill: parent }");
  EXPECT_EQ(Gestures(kOnButton) + Gestures(kBesideButton), "");
  EXPECT_EQ(clicks, 0);
  game.PressKey(Qt::Key_Left);
  EXPECT_FALSE(Input::Get().WasPressed(Qt::Key_Left));
  game.PressKey(Qt::Key_Escape);
  EXPECT_TRUE(Input::Get().WasPressed(Qt::Key_Escape));

  Destroy(blocker);
  game.PressKey(Qt::Key_Left);
  EXPECT_TRUE(Input::Get().WasPressed(Qt::Key_Left));
}

TEST_F(Presses, QuickerThanAFrameAreNotLost) {
  QWindow* const window = &game.engine().window();
  // These go to the window with no step between them, so two keys and a whole click wait for one
  // frame. They come out over two: Up and the mouse press first, then Down and the release.
  QTest::keyClick(window, Qt::Key_Up);
  QTest::keyClick(window, Qt::Key_Down);
  QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(400, 400));

  game.Step();
  EXPECT_TRUE(Input::Get().WasPressed(Qt::Key_Up) && Input::Get().mouse().pressedThisFrame);
  game.Step();
  EXPECT_TRUE(Input::Get().WasPressed(Qt::Key_Down) && Input::Get().mouse().releasedThisFrame);
}

TEST_F(Presses, ThatGoOnFromTheScreenBeforeClickNothing) {
  // The wait has to stay shorter than Input::kRunPauseSeconds, or each tap would begin a run of
  // its own.
  const auto tap = [&](QPointF point) {
    game.Click(point);
    game.Wait(0.1);  // Several taps a second.
  };
  tap(kOnButton);
  tap(kOnButton);
  EXPECT_EQ(clicks, 2);

  game.engine().OpenScene(game.engine().sceneName());
  button = game.Load<Button>("Button { width: 200; height: 200 }");
  AddClick(button, button, [this] { ++clicks; });
  int presses = 0;
  // The signal comes for presses and releases alike; pressed() adds 1 for the one and 0 for the
  // other, so only presses count.
  QObject::connect(button, &Button::pressedChanged, [&] { presses += button->pressed(); });
  // These four carry on the run from before the scene opened and must not even press the button.
  // The gesture beside it ends that run, so the next tap clicks, as does the one after the pause:
  // 2 + 1 + 1 = 4 clicks, 2 presses.
  for (int i = 0; i < 4; ++i) tap(kOnButton);
  EXPECT_EQ(Gestures(kBesideButton), "mouse touch ") << "The board takes none of them.";
  tap(kOnButton);
  game.Wait(Input::kRunPauseSeconds);
  tap(kOnButton);
  EXPECT_EQ(clicks, 4) << "A tap elsewhere, or a pause, ends the run.";
  EXPECT_EQ(presses, 2);

  // After a single tap, the new screen takes one, but a third in the run is not for it.
  game.engine().OpenScene(game.engine().sceneName());
  button = game.Load<Button>("Button { width: 200; height: 200 }");
  AddClick(button, button, [this] { ++clicks; });
  // The run began with the last tap before the scene opened. Its second tap makes the fifth click
  // and its third none.
  tap(kOnButton);
  tap(kOnButton);
  EXPECT_EQ(clicks, 5);
}

TEST_F(Presses, OfTwoTapsOrMoreUnderWhichAPopupCameUpAreNotForIt) {
  const auto tap = [&](QPointF point) {
    game.Click(point);
    game.Wait(0.1);
  };
  tap(kOnButton);
  tap(kOnButton);
  // No popup is loaded; the note alone tells Input of one. The next tap therefore falls on the
  // same button, and it is the run that keeps it from clicking.
  Input::Get().NoteOpenedPopup();
  tap(kOnButton);
  EXPECT_EQ(clicks, 2) << "The burst goes on over the popup.";
  EXPECT_TRUE(Input::Get().IsStrayRun());
  game.Wait(Input::kRunPauseSeconds);
  tap(kOnButton);
  EXPECT_EQ(clicks, 3) << "A pause ends the run.";

  // One tap that opens a popup leaves the next to it.
  game.Wait(Input::kRunPauseSeconds);
  // The pause makes this the first tap of a run, so the note follows a single tap and the next
  // still clicks: 3 + 1 + 1 = 5.
  tap(kOnButton);
  Input::Get().NoteOpenedPopup();
  tap(kOnButton);
  EXPECT_EQ(clicks, 5);
}

TEST_F(Presses, ThatGoOnFromABurstThatClosedAPopupAreToldFromTheFirst) {
  // Whether each press of the run is told as one that goes on from the popup.
  const auto told = [&](int tapsBeforeTheClose) {
    std::string seen;
    // Two taps more than come before the close. Given 1, the popup closes after the first of three
    // taps; given 0, tap never equals -1 and nothing closes.
    for (int tap = 0; tap < tapsBeforeTheClose + 2; ++tap) {
      game.MouseDown(kOnButton);
      seen += Input::Get().HasRunClosedAPopup() ? "y" : "n";
      game.MouseUp(kOnButton);
      if (tap == tapsBeforeTheClose - 1) Input::Get().NoteClosedPopup();
      game.Wait(0.1);
    }
    // Ends the run, so that the next call starts with nothing carried over.
    game.Wait(Input::kRunPauseSeconds);
    return seen;
  };
  EXPECT_EQ(told(1), "nny") << "One tap closed it: the next may be meant for what it uncovered.";
  EXPECT_EQ(told(3), "nnnyy");
  EXPECT_EQ(clicks, 8) << "Buttons still take them.";
  EXPECT_EQ(told(0), "nn") << "After a pause.";
}

using Widgets = OfflineTest;

TEST_F(Widgets, AGroupKeepsExactlyOneToggleOn) {
  const auto toggles = GetComponentsInChildren<Toggle>(game.Load(R"(Row {
    ToggleGroup { id: tabs }
    Toggle { width: 200; height: 200; isOn: true; group: tabs }
    Toggle { width: 200; height: 200; group: tabs }
  })"));
  int changes = 0;
  toggles[0]->onValueChanged.Subscribe(toggles[0], [&](bool) { ++changes; });

  // The first click turns the second toggle on and the first one off, which is the one change
  // counted. The second click falls on the toggle that is already on and must leave it on, or the
  // group would have none.
  game.Click(toggles[1]);
  game.Click(toggles[1]);
  EXPECT_TRUE(!toggles[0]->isOn() && toggles[1]->isOn());
  EXPECT_EQ(changes, 1);
}

TEST_F(Widgets, OnlyRichTextHasTagsAndLinks) {
  auto* const label = game.Load<Label>("Label { align: Qt.AlignLeft }");
  const std::string markup =
      "<link=\"https://a.example\">Terms</link> of <size=36>use</size><br><img>";
  const QPointF onFirstWord(30, 30);

  // The known tags go, with the break read as a new line, while the img tag stays as plain
  // letters.
  label->SetRichText(markup);
  EXPECT_EQ(label->text(), "Terms of use\n<img>");
  EXPECT_EQ(label->LinkAt(onFirstWord), "https://a.example");
  EXPECT_EQ(label->LinkAt({label->width() - 10, 30}), "");

  label->SetText(markup);
  EXPECT_EQ(label->text(), markup);
  EXPECT_EQ(label->LinkAt(onFirstWord), "");
}

std::string Repeated(std::string_view part, qsizetype count) {
  std::string text;
  for (qsizetype i = 0; i < count; ++i) text += part;
  return text;
}

TEST_F(Widgets, TextsFromOutsideAreCutToWhatAScreenShows) {
  auto* const label = game.Load<Label>("Label { width: 900; height: 900; wrap: true }");
  // The limit counts UTF-16 code units, and the ellipsis takes one, so a text one too long keeps
  // kMost - 1 letters. A letter of two units, or one with its accent, is dropped whole. Were kMost
  // 10, four of them would take 8 units and the ellipsis the ninth, as the tenth could hold only
  // half a letter.
  constexpr qsizetype kMost = Label::kMostLetters;
  const std::string ellipsis = "\u2026";
  const struct {
    const char* name;
    std::string text;
    std::string shown;
  } cases[] = {
      {"as many as are shown", std::string(kMost, 'a'), std::string(kMost, 'a')},
      {"one more", std::string(kMost + 1, 'a'), std::string(kMost - 1, 'a') + ellipsis},
      {"a hundred thousand", std::string(100'000, 'a'), std::string(kMost - 1, 'a') + ellipsis},
      {"letters of two code units", Repeated("\U0001F600", kMost),
       Repeated("\U0001F600", kMost / 2 - 1) + ellipsis},
      {"letters and their accents", Repeated("e\u0301", kMost),
       Repeated("e\u0301", kMost / 2 - 1) + ellipsis},
  };
  for (const auto& [name, text, shown] : cases) {
    label->SetText(text);
    game.Step();
    EXPECT_EQ(label->text(), shown) << name;
  }

  const std::string ours = Repeated("<size=36>a</size>", kMost + 1);
  label->SetRichText(ours);
  EXPECT_EQ(label->text(), std::string(kMost + 1, 'a')) << "the game's own texts stay whole";
}

TEST_F(Widgets, ALineToTypeTakesNoMoreThanALabelShows) {
  auto* const box = game.Load<InputField>("TextBox { width: 900 }");
  ASSERT_TRUE(box);
  // The paste has to go to the Qt Quick input inside the box and not through SetLetters, so it is
  // looked up among the direct children by class name.
  QQuickItem* input = nullptr;
  for (QQuickItem* child : box->childItems()) {
    if (child->inherits("QQuickTextInput")) input = child;
  }
  ASSERT_TRUE(input);
  const QString many(100'000, 'a');
  constexpr int kMost = InputField::kMostLetters;

  box->SetLetters(many);
  EXPECT_EQ(box->letters().size(), kMost) << "given";
  box->SetLetters({});
  // As a paste does.
  ASSERT_TRUE(QMetaObject::invokeMethod(input, "insert", Q_ARG(int, 0), Q_ARG(QString, many)));
  EXPECT_EQ(box->letters().size(), kMost) << "pasted";
  EXPECT_EQ(input->property("text").toString().size(), kMost) << "laid out";

  // At two code units each, kMost / 2 letters fill the limit exactly. An "a" in front shifts them
  // by one unit: were kMost 10, it would make 9 with four letters, and the fifth is left out
  // whole. No ellipsis is added here.
  box->SetLetters(QString::fromUtf8(Repeated("\U0001F600", kMost)));
  EXPECT_EQ(box->letters(), QString::fromUtf8(Repeated("\U0001F600", kMost / 2)));
  box->SetLetters(QString::fromUtf8("a" + Repeated("\U0001F600", kMost)));
  EXPECT_EQ(box->letters(), QString::fromUtf8("a" + Repeated("\U0001F600", kMost / 2 - 1)))
      << "no half of a letter";
}

// More than a frame's share to draw on any machine: with a border, each plate's image is whole.
constexpr std::string_view kPlatesBehindACurtain = R"(Curtain {
  anchors.fill: parent
  Repeater { model: 40; Plate { width: 1000; height: 1000; color: "red"; borderColor: color; borderWidth: 1 } }
  Button { width: 200; height: 200 }
})";

TEST_F(Widgets, ACurtainKeepsWhatItHoldsUnseenAndUntouchedUntilAllOfItIsDrawn) {
  auto* const curtain = game.Load<Curtain>(kPlatesBehindACurtain);
  auto* const button = GetComponentInChildren<Button>(curtain);
  int clicks = 0;
  AddClick(button, button, [&] { ++clicks; });
  int worked = 0;
  curtain->DoAhead([&] { ++worked; });

  // This click comes too early and must be lost, not kept until the curtain lifts.
  game.Click(kOnButton);
  int frames = 2;
  int drawnIn = 0;
  while (!curtain->up()) {
    // The bound ends the test if the curtain never goes up. The pixel read below is (500, 500) in
    // canvas units, on the plates and off the button.
    ASSERT_LT(++frames, 200);
    EXPECT_NE(game.Grab().pixelColor(250, 250), Qt::red) << "in frame " << frames;
    game.Step();
    // Keeps the first frame in which all is drawn, with 0 for none yet. If that is frame 9, the
    // loop runs once more and ends with frames at 10, hence frames - 1 below.
    if (curtain->drawn() && !drawnIn) drawnIn = frames;
  }
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(worked, 1);
  EXPECT_GT(frames, 5) << "Drawn over several frames";
  EXPECT_EQ(drawnIn, frames - 1) << "and up in a frame of its own after that.";

  EXPECT_EQ(game.Grab().pixelColor(250, 250), Qt::red);
  game.Click(kOnButton);
  EXPECT_EQ(clicks, 1);
  curtain->DoAhead([&] { ++worked; });
  EXPECT_EQ(worked, 2) << "Once up, at once.";
}

TEST_F(Widgets, ACurtainMadeAheadIsDrawnWhileItWaitsAndLiftsAsSoonAsItIsTaken) {
  const std::unique_ptr<Preparation> preparation =
      game.engine().Prepare(*game.Compile(kPlatesBehindACurtain));
  // Made, and then drawn a share a frame: at least one image in each.
  game.Step(200);
  EXPECT_NE(game.Grab().pixelColor(250, 250), Qt::red) << "unseen while it waits";
  int clicks = 0;
  auto* const button =
      GetComponentInChildren<Button>(qobject_cast<QQuickItem*>(preparation->object()));
  AddClick(button, button, [&] { ++clicks; });
  game.Click(kOnButton);
  EXPECT_EQ(clicks, 0) << "untouched while it waits";

  // Take hands over the very object that was prepared, with the handler added above. Three frames
  // are enough for it, where the curtain in the test before needs more than five.
  auto* const curtain =
      qobject_cast<Curtain*>(game.engine().Take(*preparation, game.engine().scene()));
  ASSERT_NE(curtain, nullptr);
  game.Step(3);  // One in which it wakes and is laid out, one for what stands behind it, and one
                 // of its own to lift in.
  EXPECT_TRUE(curtain->up());
  EXPECT_EQ(game.Grab().pixelColor(250, 250), Qt::red);
  game.Click(kOnButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, WhatIsMadeInAnObjectMadeAheadSleepsWithItUntilItIsTaken) {
  const std::unique_ptr<Preparation> preparation = game.engine().Prepare(*game.Compile("Item {}"));
  game.StepUntil([&] { return preparation->isReady(); }, "made");
  // Made as a child of the waiting object and not by the preparation itself, so its sleep has to
  // come from its parent.
  QQuickItem* const button =
      Instantiate(game.Compile("Button {}"), qobject_cast<QQuickItem*>(preparation->object()));
  const auto isAwake = [&] {
    return std::ranges::any_of(game.engine().objects(),
                               [&](const auto& object) { return object == button; });
  };
  // Gives it two frames in which it could wake too early. After Take no step is made: it has to be
  // listed at once.
  game.Step(2);
  EXPECT_FALSE(isAwake());

  game.engine().Take(*preparation, game.engine().scene());
  EXPECT_TRUE(isAwake());
}

TEST_F(Widgets, TheCanvasIsLetterboxedAndStaysSharp) {
  game.Load(R"(Plate { width: 1080; height: 1920; color: "red" })");
  // At 9 to 16, a height of 1280 gives a width of 720, and (1600 - 720) / 2 = 440 is left on each
  // side. Columns 440 to 1159 are red, and pure red in the outermost ones shows an edge that is
  // not blended.
  game.engine().window().resize(1600, 1280);
  game.Step();

  // The canvas is 720 wide now, from 440 on.
  const QImage picture = game.Grab();
  EXPECT_NE(picture.pixelColor(439, 600), Qt::red);
  EXPECT_EQ(picture.pixelColor(440, 0), Qt::red);
  EXPECT_EQ(picture.pixelColor(1159, 1279), Qt::red);
  EXPECT_NE(picture.pixelColor(1160, 600), Qt::red);
}

TEST_F(Widgets, ALargePlateShowsNoSeamWhereItsPiecesMeetHoweverItIsScaledOrFaded) {
  struct Case {
    QSize window;  // At 611 pixels across, a unit is no whole share of a pixel.
    qreal scale;
    qreal opacity;
  };
  // With the plate's fractional place and size, these put its inner borders between pixels, and
  // the lower opacity would show pieces that overlap.
  for (const Case shown :
       {Case{{540, 960}, 1, 1}, Case{{540, 960}, 0.9137, 1}, Case{{540, 960}, 1.0437, 0.8},
        Case{{611, 1087}, 1, 0.8}, Case{{611, 1087}, 0.9137, 1}, Case{{611, 1087}, 1.0437, 1}}) {
    SCOPED_TRACE(testing::Message() << shown.window.width() << " pixels across, scale "
                                    << shown.scale << ", opacity " << shown.opacity);
    QQuickItem* const root = game.Load(fmt::format(R"(Rectangle {{
      width: 1080; height: 1920; color: "#2040a0"
      Item {{
        x: 47.3; y: 109.7; width: 801.4; height: 503.6; scale: {}; opacity: {}
        Plate {{ anchors.fill: parent; radius: 64; color: "#ffeedd" }}
      }}
    }})",
                                                   shown.scale, shown.opacity));
    game.engine().window().resize(shown.window);
    game.Step();
    const QImage picture = game.Grab();

    const QQuickItem* const plate = root->childItems().front()->childItems().front();
    ASSERT_EQ(plate->childItems().size(), 1) << "Its middle is filled by Rectangles of its own.";
    // The mapping takes in scale and window, so the radius shrinks by the same ratio: at 540
    // pixels across and scale 1, 801.4 units become 400.7 pixels and 64 becomes 32.
    const QRectF onScreen = plate->mapRectToScene(plate->boundingRect());
    const qreal radius = 64 * onScreen.width() / plate->width();
    const QRgb middle = picture.pixel(onScreen.center().toPoint());
    // Everywhere but in its rounded corners and on its outermost pixels it is one colour, to a
    // level or two where the smoothed corners meet the rest.
    int seams = 0;
    // Two rectangles form a cross that leaves out the corner squares and two pixels along the
    // edges. Pixels where they overlap are looked at twice, which does not matter when the count
    // must be 0.
    for (const QRectF cross :
         {onScreen.adjusted(radius, 2, -radius, -2), onScreen.adjusted(2, radius, -2, -radius)}) {
      for (int y = static_cast<int>(std::ceil(cross.top())); y < cross.bottom(); ++y) {
        for (int x = static_cast<int>(std::ceil(cross.left())); x < cross.right(); ++x) {
          const QRgb pixel = picture.pixel(x, y);
          const int difference = std::max({std::abs(qRed(pixel) - qRed(middle)),
                                           std::abs(qGreen(pixel) - qGreen(middle)),
                                           std::abs(qBlue(pixel) - qBlue(middle))});
          seams += difference > 4;
        }
      }
    }
    EXPECT_EQ(seams, 0);
  }
}

// A faded button shows no edge through its face, nor the edge's corners through the face's.
TEST_F(Widgets, AFadedItemFadesAsOnePicture) {
  for (const qreal opacity : {0.45, 1.0}) {
    SCOPED_TRACE(testing::Message() << "opacity " << opacity);
    // The dark plate is drawn first and stands 30 lower. The face hides it from 30 to 240, so the
    // strip from 240 to 270 shows, and the top 30 of the face have nothing beneath.
    QQuickItem* const root = game.Load(fmt::format(R"(Rectangle {{
      width: 1080; height: 1920; color: "#2040a0"
      Item {{
        x: 100.3; y: 300.6; width: 801.4; height: 270; opacity: {}
        FadeAsOne {{}}
        Plate {{ y: 30; width: parent.width; height: 240; radius: 60; color: "#802010" }}
        Plate {{ width: parent.width; height: 240; radius: 60; color: "#ffb0a0" }}
      }}
    }})",
                                                   opacity));
    game.Step();
    const QImage picture = game.Grab();
    QQuickItem* const button = root->childItems().front();
    const auto at = [&](qreal x, qreal y) {
      return picture.pixelColor(button->mapToScene({x, y}).toPoint());
    };
    EXPECT_EQ(button->findChild<FadeAsOne*>()->IsDrawnAsOne(), opacity < 1)
        << "An opaque one is drawn as any other.";
    // The face over the edge, and where nothing lies under it.
    const QColor face = at(400, 15);
    // All three lie on the face with the dark plate beneath. Faded one by one, the plates would
    // mix here and differ from the bare face at y 15. The 6 allowed is the sum over three
    // channels.
    for (const QPointF point : {QPointF(400, 225), QPointF(60, 200), QPointF(740, 200)}) {
      const QColor over = at(point.x(), point.y());
      EXPECT_LE(std::abs(over.red() - face.red()) + std::abs(over.green() - face.green()) +
                    std::abs(over.blue() - face.blue()),
                6)
          << point.x() << ", " << point.y();
    }
    EXPECT_NE(at(400, 260), at(400, 300)) << "The edge below is cut off.";
    EXPECT_EQ(at(400, 260), at(100, 260)) << "The edge is one colour.";
  }
}

TEST_F(Widgets, AThrowsPiecesAreAsLargeAsTheirDrawingsAndLeaveFromItsPlace) {
  game.log.Allow("There is no asset art/particles/none.svg");
  // The strip of confetti is drawn 44 units by 24.
  QQuickItem* const root = game.Load(R"(Scatter {
    x: 300; y: 200
    sources: ["particles/confetti_coral", "particles/none"]
    count: 2
    pieceScale: 0.5
    time: 0
  })");
  // The second piece gets the second source, which has no drawing. The first is 44 by 24 at a
  // scale of 0.5, so 22 by 12, and its corner at (-11, -6) puts its middle on the Scatter's own
  // place.
  const QList<QQuickItem*> pieces = root->childItems();
  ASSERT_EQ(pieces.size(), 2);
  EXPECT_EQ(pieces[0]->size(), QSizeF(22, 12));
  EXPECT_EQ(pieces[0]->position(), QPointF(-11, -6));
  EXPECT_EQ(pieces[1]->size(), QSizeF(0, 0)) << "A picture that cannot be read shows nothing.";
}

TEST_F(Widgets, ARawImageShowsWhatItsCameraSees) {
  QQuickItem* const root = game.Load(R"(Item {
    RawImage { width: 400; height: 400 }
    Camera {
      worldPosition: Qt.point(1, 0)
      orthographicSize: 1
      Rectangle { x: 128; y: -1000; width: 1000; height: 1000; color: "red" }
    }
  })");
  // The camera and the image are both given its address, so it has to live until the picture is
  // grabbed.
  RenderTexture texture;
  GetComponent<Camera>(root)->SetTargetTexture(&texture);
  GetComponent<RawImage>(root)->SetTexture(&texture);

  // The rectangle fills the upper right quarter of the view, and nothing beyond it.
  const QImage picture = game.Grab();
  // The view spans 2 world units around (1, 0), and 128 item units make one, so the rectangle's
  // lower left corner is in the middle of the view: pixel (100, 100) of 200 by 200. The points
  // tested lie just to either side of its edges, and (202, 98) is past the image.
  EXPECT_EQ(picture.pixelColor(101, 98), Qt::red);
  for (const QPoint outside : {QPoint(98, 98), QPoint(101, 101), QPoint(202, 98)}) {
    EXPECT_NE(picture.pixelColor(outside), Qt::red);
  }
}

}  // namespace
}  // namespace PZ
