#pragma once
// The look every fixed-layout form shares: Arial at pixel heights, the named
// colours of the layouts, fixed client sizes, forms opening centred, and the
// coloured heading bands and panels.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include "platform/named_colours.h"

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace form_style {

// Modal results beyond accept and reject.
inline constexpr int kModalResultOk = 1;
inline constexpr int kModalResultCancel = 2;
inline constexpr int kModalResultYes = 6;

// Arial of a given character height in pixels.
QFont ArialPixels(int pixels, bool bold = false);

// Gives a form its class name, caption, fixed client size, background and font.
void SetUpFixedForm(QWidget& form, const QString& className, const QString& caption, QSize clientSize,
                    const QColor& background, int fontPixels);

// A dialog-bordered, silver, fixed-size dialog with a client area of width x height,
// black captions and grey disabled ones.
void SetUpForm(QDialog& form, const QString& caption, int width, int height, int fontPixels = 16);

// Moves a top-level window to the middle of the screen it is on (its designed
// position), its client area centred so that every opening lands in the same place.
void CentreOnScreen(QWidget& window);

// A label painted on its own coloured band, as the headings of the screens are;
// an invalid `band` leaves the background to what lies beneath.
QLabel* BandLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text, const QColor& band,
                  const QColor& textColour, const QFont& font, Qt::Alignment alignment = Qt::AlignCenter);

// A panel: a caption centred on a coloured face in the parent's font. `flat` drops the raised bevel.
QLabel* MakePanel(QWidget* parent, const QRect& place, const QString& caption, const QColor& face, const QColor& text,
                  bool bold, bool flat);

// A push button at a place that is no dialog's default: Enter goes to the control with the focus.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QRect& place, const QString& caption);

// A label at a place; `color` for its text.
QLabel* MakeLabel(QWidget* parent, const QRect& place, const QString& caption, const QColor& color = Qt::black,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

}  // namespace form_style
