/*
 * Applies fonts, colours and positions to widgets through ordinary Qt properties. Backgrounds are
 * set as the palette's Window colour together with automatic filling, since the colour alone may
 * not be painted.
 */
#include "screens/form_style.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

QFont ArialPixels(int pixels, bool bold) {
  QFont font(QStringLiteral("Arial"));
  // A pixel size does not vary with the screen's DPI as a point size would, so text keeps fitting
  // the fixed layouts.
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void SetUpFixedForm(QWidget* form, const QString& className, const QString& caption, QSize clientSize,
                    const QColor& background, int fontPixels) {
  form->setObjectName(className);
  form->setWindowTitle(caption);
  form->setFixedSize(clientSize);
  QPalette palette = form->palette();
  palette.setColor(QPalette::Window, background);
  form->setPalette(palette);
  form->setAutoFillBackground(true);
  // Child widgets without a font of their own inherit this one.
  form->setFont(ArialPixels(fontPixels));
}

void CentreOnScreen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  const QRect frame = window->frameGeometry();
  // Shifts the window by the distance between the two centres: from 500, 400 to 960, 520 means 460
  // right and 120 down.
  window->move(window->pos() + available.center() - frame.center());
}

QLabel* BandLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
                  const QColor& band, const QColor& textColour, const QFont& font, Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setFont(font);
  label->setAlignment(alignment);
  label->setTextFormat(Qt::PlainText);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, band);
  palette.setColor(QPalette::WindowText, textColour);
  label->setPalette(palette);
  // An invalid band colour leaves the label unfilled, so its parent shows through.
  label->setAutoFillBackground(band.isValid());
  return label;
}
