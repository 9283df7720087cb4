/*
 * Applies fonts, colours, sizes and window flags to forms, and makes the labels, panels and
 * buttons that stand on them. The set-up functions change a widget handed in; the functions that
 * make a control return a new one owned by its parent. A form is best set up first, because
 * MakePanel copies the parent's font as it is at that moment. Colours are set by copying a
 * widget's palette, changing some roles and putting the copy back, so the other roles stay as they
 * were.
 */
#include "controls/form_style.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace form_style {

// A pixel size keeps texts in step with layouts given in pixels, whatever the screen's DPI. It
// must be above 0: Qt ignores other sizes with a warning.
QFont ArialPixels(int pixels, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void SetUpFixedForm(QWidget& form, const QString& className, const QString& caption, QSize clientSize,
                    const QColor& background, int fontPixels) {
  form.setObjectName(className);
  form.setWindowTitle(caption);
  // Sets the minimum and maximum size together; the window's frame is not counted.
  form.setFixedSize(clientSize);
  QPalette palette = form.palette();
  palette.setColor(QPalette::Window, background);
  form.setPalette(palette);
  // A child widget does not paint its Window colour by itself, so without this a form placed
  // inside another would show its parent's background.
  form.setAutoFillBackground(true);
  // Children with no font of their own inherit this one, as those from MakeLabel and MakeButton
  // do.
  form.setFont(ArialPixels(fontPixels));
}

void SetUpForm(QDialog& form, const QString& caption, int width, int height, int fontPixels) {
  form.setWindowTitle(caption);
  form.setFont(ArialPixels(fontPixels));
  QPalette palette = form.palette();
  palette.setColor(QPalette::Window, named_colour::Silver);
  palette.setColor(QPalette::Button, named_colour::Silver);
  // Disabled is left out, as it gets its greys below; the silver above, set without a group, holds
  // for all three.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, Qt::black);
    palette.setColor(group, QPalette::ButtonText, Qt::black);
  }
  // Disabled captions are grey, as on the system the screens were laid out on.
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
  form.setPalette(palette);
  form.setAutoFillBackground(true);
  form.setFixedSize(width, height);
  // Replaces the whole set of flags, and Qt hides a visible window when its flags change, so this
  // belongs before the form is shown.
  form.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowCloseButtonHint);
  form.setSizeGripEnabled(false);
}

// The client area is centred, not the frame: a window manager's frame is known
// only after a window has first been shown, so a centre taken with the frame
// would put every later opening lower than the first.
void CentreOnScreen(QWidget& window) {
  // The size is read as it stands, so the window needs its final size before this call. On an
  // available area of 1920 x 1040 at 0,0, a client area of 800 x 600 goes to 560,220.
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen->availableGeometry()));
}

QLabel* BandLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text, const QColor& band,
                  const QColor& textColour, const QFont& font, Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setFont(font);
  label->setAlignment(alignment);
  // QLabel would otherwise guess the format, and a text that looks like markup would lose its
  // tags.
  label->setTextFormat(Qt::PlainText);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, band);
  palette.setColor(QPalette::WindowText, textColour);
  label->setPalette(palette);
  // A default-made QColor is invalid, which turns the filling off.
  label->setAutoFillBackground(band.isValid());
  return label;
}

QLabel* MakePanel(QWidget* parent, const QRect& place, const QString& caption, const QColor& face, const QColor& text,
                  bool bold, bool flat) {
  auto* panel = new QLabel(caption, parent);
  panel->setGeometry(place);
  panel->setAlignment(Qt::AlignCenter);
  panel->setTextFormat(Qt::PlainText);
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, face);
  palette.setColor(QPalette::WindowText, text);
  panel->setPalette(palette);
  // A copy with only the weight changed, so a later change of the parent's font size does not
  // reach the panel. Without a parent it is 16 pixels, the default of SetUpForm.
  QFont font = parent ? parent->font() : ArialPixels(16);
  font.setBold(bold);
  panel->setFont(font);
  panel->setFrameStyle(flat ? QFrame::Box | QFrame::Plain : QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  return panel;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QRect& place, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  // Qt turns this on by itself for push buttons in a QDialog, so it has to be switched off for
  // each button.
  button->setAutoDefault(false);
  return button;
}

// Only the text colour is set and no filling is asked for, so the parent's background shows behind
// the text.
QLabel* MakeLabel(QWidget* parent, const QRect& place, const QString& caption, const QColor& color,
                  Qt::Alignment alignment) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(place);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  return label;
}

}  // namespace form_style
