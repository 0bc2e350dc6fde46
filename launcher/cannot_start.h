#pragma once

#include <memory>
#include <string>

class QQuickItem;
class QQuickView;

namespace PZ {

// A small window of the game's look that tells why the game cannot start, with one button that ends
// it; so do Enter, Escape, and closing the window.
class CannotStartWindow {
 public:
  explicit CannotStartWindow(const std::string& sentence);
  CannotStartWindow(const CannotStartWindow&) = delete;
  CannotStartWindow& operator=(const CannotStartWindow&) = delete;
  ~CannotStartWindow();

  // Shows it, and returns once the player has ended it, or a signal in `stopSignals` (a signalfd)
  // has come.
  void Run(int stopSignals);

  QQuickView& view() { return *view_; }
  // The text of the sentence, and the button.
  QQuickItem* sentence() const;
  QQuickItem* button() const;
  bool IsEnded() const { return isEnded_; }

 private:
  std::unique_ptr<QQuickView> view_;
  bool isEnded_ = false;
};

// Says on standard error why the game cannot start, and where there is a display, in a
// CannotStartWindow too, until the player ends it or SIGINT or SIGTERM comes. Unseen, as under
// QT_QPA_PLATFORM=offscreen, standard error alone tells it.
void SayCannotStart(const std::string& sentence);

}  // namespace PZ
