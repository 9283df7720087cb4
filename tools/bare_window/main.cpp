// A bare Qt Widgets window the size of the main window: the yardstick
// scripts/measure-startup sets the program's start-up beside. With --text it
// also shows one line of text, so the fonts are set up before the window
// appears, as in any window that shows words.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare Qt window"));
  window.setFixedSize(792, 573);
  if (QApplication::arguments().contains(QStringLiteral("--text"))) {
    auto* label = new QLabel(QStringLiteral("Bare Qt window"), &window);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    label->setFont(font);
    label->adjustSize();
  }
  window.show();
  return app.exec();
}
