#include <QGuiApplication>
#include <QQuickWindow>
#include <iostream>

// An empty Qt Quick window of the game's size and renderer. It says when its first frame has been
// drawn, and ends: the yardstick of the game's start-up.
int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQuickWindow window;
  window.setColor(Qt::darkBlue);
  window.resize(540, 960);
  QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [] {
    std::cout << "Drew the first frame" << std::endl;
    QGuiApplication::exit(0);
  });
  window.setVisible(true);
  return QGuiApplication::exec();
}
