#include "launcher/cannot_start.h"

#include <QDir>
#include <QFontInfo>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/support/game_driver.h"

namespace PZ {
namespace {

constexpr QRgb kFloor = 0xFFEEF7FF;
constexpr QRgb kInk = 0xFF232B57;
constexpr QRgb kCoral = 0xFFFF7A59;

QRectF InWindow(const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); }

// How far apart two colours are, in the largest of their channels.
int Distance(QRgb one, QRgb other) {
  return std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                   std::abs(qBlue(one) - qBlue(other))});
}

// Whether some pixel of the area, in the window's pixels, is near the colour.
bool Holds(const QImage& picture, const QRectF& area, QRgb colour) {
  const QRect pixels = area.toAlignedRect().intersected(picture.rect());
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      if (Distance(picture.pixel(x, y), colour) < 24) return true;
    }
  }
  return false;
}

// The sentence, however long, and the button lie whole within the window, which is as large as they
// are; and the window shows the game's floor, ink and coral, in the game's type.
TEST(CannotStart, AWindowOfTheGamesLookShowsTheWholeSentenceAndItsButton) {
  const GameDriver game;  // For the application, and a log that takes no warning.
  const std::string folder = "/home/player/" + std::string(120, 'f') + "/plovik";
  const std::string cases[] = {
      "The game is already running with the data directory /tmp/d.",
      fmt::format("Cannot use the database {}/backend/plovik.db: file is not a database. It was "
                  "left as it is; restore it, or move it away to start anew.",
                  folder),
  };
  for (const std::string& sentence : cases) {
    SCOPED_TRACE(sentence);
    CannotStartWindow window(sentence);
    QQuickView& view = window.view();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QImage picture = view.grabWindow().convertToFormat(QImage::Format_RGB32);
    const QQuickItem* const text = window.sentence();
    const QQuickItem* const button = window.button();
    const QRectF whole(QPointF(), view.size());

    EXPECT_EQ(text->property("text").toString().toStdString(), sentence);
    EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 0.5);
    EXPECT_LE(text->property("contentHeight").toReal(), text->height() + 0.5);
    EXPECT_TRUE(whole.contains(InWindow(text))) << view.width() << " x " << view.height();
    EXPECT_TRUE(whole.contains(InWindow(button)));
    EXPECT_LT(InWindow(text).bottom(), InWindow(button).top());
    // No wider than a popup's text, and no larger than what it holds and a margin about it.
    EXPECT_LE(view.width(), 480);
    EXPECT_LE(view.height(), InWindow(button).bottom() + 48);
    EXPECT_EQ(view.minimumSize(), view.size());
    EXPECT_EQ(view.maximumSize(), view.size());

    EXPECT_EQ(picture.size(), view.size() * view.devicePixelRatio());
    EXPECT_EQ(picture.pixel(1, 1), kFloor);
    EXPECT_TRUE(Holds(picture, InWindow(text), kInk));
    EXPECT_TRUE(Holds(picture, InWindow(button).adjusted(4, 4, -4, -4), kCoral));
    const QQuickItem* const caption = button->property("caption").value<QQuickItem*>();
    EXPECT_TRUE(Holds(picture, InWindow(caption), kInk));
    for (const QQuickItem* const label : {text, caption}) {
      EXPECT_THAT(QFontInfo(label->property("font").value<QFont>()).family().toStdString(),
                  testing::StartsWith("Quicksand"));
    }
    if (sentence.size() > 100) {
      QDir(QStringLiteral(PLOVIK_BINARY_DIR)).mkpath(QStringLiteral("screens"));
      picture.save(QStringLiteral(PLOVIK_BINARY_DIR "/screens/CannotStart.png"));
    }
  }
}

// The button, Enter, Escape, and the window's own close: each ends it.
TEST(CannotStart, EachWayOfEndingTheWindowEndsIt) {
  const GameDriver game;
  const std::function<void(CannotStartWindow&)> ways[] = {
      [](CannotStartWindow& window) {
        QTest::mouseClick(&window.view(), Qt::LeftButton, {},
                          InWindow(window.button()).center().toPoint());
      },
      [](CannotStartWindow& window) { QTest::keyClick(&window.view(), Qt::Key_Return); },
      [](CannotStartWindow& window) { QTest::keyClick(&window.view(), Qt::Key_Escape); },
      [](CannotStartWindow& window) { window.view().close(); },
  };
  for (std::size_t way = 0; way < std::size(ways); ++way) {
    SCOPED_TRACE(way);
    CannotStartWindow window("The game cannot start.");
    window.view().show();
    window.view().requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window.view()));
    // A press beside the button does not end it.
    QTest::mouseClick(&window.view(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(window.IsEnded());
    ways[way](window);
    EXPECT_TRUE(window.IsEnded());
    EXPECT_FALSE(window.view().isVisible());
  }
}

}  // namespace
}  // namespace PZ
