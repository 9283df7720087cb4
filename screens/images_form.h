#pragma once
// The picture store: a form created at start-up and never shown, holding the
// product pictures the main menu's slideshow draws.
#include <QDialog>

class ImageControl;

class TgbImagesForm : public QDialog {
  Q_OBJECT

 public:
  explicit TgbImagesForm(QWidget* parent = nullptr);

  ImageControl* SingleStageImage;         // 176 x 149
  ImageControl* DoubleActingImage;        // 211 x 153
  ImageControl* HighPressurevalvesImage;  // 240 x 222
  ImageControl* highPressureGaugesImage;  // 285 x 271
  ImageControl* TwoStageImage;            // 208 x 142
  ImageControl* SpecAssyImage;            // 242 x 229
};
