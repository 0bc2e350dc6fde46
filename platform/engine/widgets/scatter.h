#pragma once

#include <QQuickItem>
#include <QStringList>
#include <vector>

namespace PZ {

class Picture;

// Pictures thrown out from this item's place: as `time` runs from 0 to 1 they fly out, spinning,
// fall and fade. The pieces are laid out here rather than bound one by one in a template, since a
// throw comes up with a popup and moves in every frame of it.
class Scatter : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(qreal time READ time WRITE SetTime NOTIFY timeChanged)
  // How far the farthest pieces fly, and how far all of them fall meanwhile.
  Q_PROPERTY(qreal reach MEMBER reach_ NOTIFY shapeChanged)
  Q_PROPERTY(qreal fall MEMBER fall_ NOTIFY shapeChanged)
  Q_PROPERTY(int count MEMBER count_ NOTIFY piecesChanged)
  // The pieces' pictures, taken in turn, each as large as its drawing: a piece's item is all that
  // is drawn anew around it in every frame.
  Q_PROPERTY(QStringList sources MEMBER sources_ NOTIFY piecesChanged)
  // The pixels for each unit of a picture's own size.
  Q_PROPERTY(qreal pieceScale MEMBER pieceScale_ NOTIFY piecesChanged)

 public:
  explicit Scatter(QQuickItem* parent = nullptr);

  qreal time() const { return time_; }
  void SetTime(qreal time);

 Q_SIGNALS:
  void timeChanged();
  void shapeChanged();
  void piecesChanged();

 protected:
  void componentComplete() override;

 private:
  void MakePieces();
  void LayOut();

  std::vector<Picture*> pieces_;
  qreal time_ = 1;
  qreal reach_ = 480;
  qreal fall_ = 220;
  int count_ = 20;
  qreal pieceScale_ = 1;
  QStringList sources_;
};

}  // namespace PZ
