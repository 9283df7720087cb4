#pragma once
// The look shared by the forms of this area: silver dialogs in Arial with
// fixed pixel layouts, blue heading panels, pictures shown unscaled.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

class QDialog;
class QWidget;

namespace form_style {

inline const QColor kSilver{192, 192, 192};
inline const QColor kBlue{0, 0, 255};
inline const QColor kNavy{0, 0, 128};
inline const QColor kWhite{255, 255, 255};

// Modal results beyond accept and reject.
inline constexpr int kModalResultOk = 1;
inline constexpr int kModalResultCancel = 2;
inline constexpr int kModalResultYes = 6;

// Arial at a height in pixels.
QFont ArialPixels(int pixels, bool bold = false);

// A dialog-bordered, silver, fixed-size form with a client area of w x h.
void SetUpForm(QDialog& form, const QString& caption, int width, int height, int fontPixels = 16);

// Centres a form on the screen it is shown on (its designed position).
void CentreOnScreen(QWidget& form);

// A panel: a caption centred on a coloured face. `flat` drops the raised bevel.
QLabel* MakePanel(QWidget* parent, const QRect& place, const QString& caption, const QColor& face,
                  const QColor& text, bool bold, bool flat);

// A label at a place; `color` for its text.
QLabel* MakeLabel(QWidget* parent, const QRect& place, const QString& caption, const QColor& color = Qt::black,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

}  // namespace form_style
