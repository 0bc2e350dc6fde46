/*
 * Turns short plays into contact sheets: for each film in the FILM variable it builds a level,
 * presses the keys one by one and saves the grabbed frames as one PNG. A film has the fields
 * level|keys|every|count, parted by "|", and films are parted by ";". A comma in the level ends a
 * row, and a fifth field, whatever it holds, asks for a hint.
 */
#include <QPainter>

#include "app/core/manager.h"
#include "app/core/scene_control.h"
#include "tests/play/board/board_fixture.h"
namespace PZ {
TEST_F(BoardTest, ZzFilm) {
  // FILM="level|keys" ; every EVERY-th frame
  const QStringList films = qEnvironmentVariable("FILM").split(';');
  int n = 0;
  for (const QString& film : films) {
    const QStringList f = film.split('|');
    board->SetWorld(QString(f[0]).replace(',', '\n').toStdString());
    if (f.size() > 4) {
      board->CreateHintObject({2, 0});
      board->HighlightTarget();
    }
    game.Wait(1);
    const QRectF fr = view->property("frame").toRectF().translated(view->position());
    const QRect crop(fr.x() / 2, fr.y() / 2 - 20, fr.width() / 2, fr.height() / 2 + 20);
    const int every = f[2].toInt(), count = f[3].toInt();
    const int w = 300, h = w * crop.height() / crop.width();
    // Six frames go side by side, and (count + 5) / 6 rounds up: 13 frames take 3 rows. Each key
    // starts on a row of its own.
    QImage sheet(w * 6, h * ((count + 5) / 6) * f[1].size(), QImage::Format_RGB32);
    sheet.fill(0);
    QPainter p(&sheet);
    int row = 0;
    for (QChar k : f[1]) {
      // A letter other than U, D, L, R as Right, or Z presses the R key, which resets.
      game.PressKey(k == 'U'   ? Qt::Key_Up
                    : k == 'D' ? Qt::Key_Down
                    : k == 'L' ? Qt::Key_Left
                    : k == 'R' ? Qt::Key_Right
                    : k == 'Z' ? Qt::Key_Z
                               : Qt::Key_R);
      for (int i = 0; i < count; ++i) {
        p.drawImage(
            i % 6 * w, (row + i / 6) * h,
            game.Grab().copy(crop).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        game.Step(every);
      }
      row += (count + 5) / 6;
      StepUntilIdle();
      game.Wait(1.5);
    }
    sheet.save(QString("/tmp/board-film%1.png").arg(n++));
  }
}
}  // namespace PZ
