#pragma once
// Small helpers every fixed-layout form uses.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// The named colours of the fixed layouts.
namespace named_colour {
inline const QColor Silver(192, 192, 192);
inline const QColor Blue(0, 0, 255);
inline const QColor Navy(0, 0, 128);
inline const QColor Red(255, 0, 0);
inline const QColor White(255, 255, 255);
inline const QColor Aqua(0, 255, 255);
}  // namespace named_colour

// Arial of a given character height in pixels.
QFont ArialPixels(int pixels, bool bold = false);

// Gives a form its fixed client size, caption, background and font.
void SetUpFixedForm(QWidget* form, const QString& className, const QString& caption, QSize clientSize,
                    const QColor& background, int fontPixels);

// Moves a top-level window to the middle of the screen it is on.
void CentreOnScreen(QWidget* window);

// A label painted on its own coloured band, as the headings of the screens are.
QLabel* BandLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
                  const QColor& band, const QColor& textColour, const QFont& font,
                  Qt::Alignment alignment = Qt::AlignCenter);
