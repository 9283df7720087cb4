/*
 * Builds the frame around a painted picture and serves its Copy, Flip Units and OK buttons. Flip
 * Units toggles metric_ and calls the subclass's Paint; ShowPicture stores a picture with what
 * repaints it and hands both to the view, and Copy reads the same two members. The constructor
 * paints nothing, since Paint has no body at that stage.
 */
#include "selection/picture_dialog.h"

#include <QPushButton>
#include <QShowEvent>

#include "controls/form_style.h"
#include "controls/picture_view.h"
#include "platform/clipboard.h"

TPictureDialog::TPictureDialog(const QString& className, const QString& caption, int width, int height, QWidget* parent)
    : QDialog(parent) {
  setObjectName(className);
  form_style::SetUpForm(*this, caption, width, height);
  GraphView = new PictureView(this);
  GraphView->setObjectName(QStringLiteral("GraphView"));
  CopyToClipboardBitBtn =
      form_style::MakeButton(this, QStringLiteral("CopyToClipboardBitBtn"), {}, QStringLiteral("&Copy"));
  CopyToClipboardBitBtn->setToolTip(QStringLiteral("Copy Image to Clipboard"));
  flipUnitsBitBtn = form_style::MakeButton(this, QStringLiteral("flipUnitsBitBtn"), {}, QStringLiteral("&Flip Units"));
  OkBitBtn = form_style::MakeButton(this, QStringLiteral("OkBitBtn"), {}, QStringLiteral("&OK"));
  connect(CopyToClipboardBitBtn, &QPushButton::clicked, this, &TPictureDialog::CopyToClipboardBitBtnClick);
  connect(flipUnitsBitBtn, &QPushButton::clicked, this, &TPictureDialog::flipUnitsBitBtnClick);
  connect(OkBitBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TPictureDialog::showEvent(QShowEvent* event) {
  // A spontaneous event comes from the window system, as on restoring a minimised window, which
  // keeps its place.
  if (!event->spontaneous()) form_style::CentreOnScreen(*this);
  QDialog::showEvent(event);
}

void TPictureDialog::ShowPicture(platform::Picture picture, PictureRepaint repaint) {
  GraphImage = std::move(picture);
  GraphRepaint = std::move(repaint);
  GraphView->ShowPicture(GraphImage, GraphRepaint.Paint);
}

void TPictureDialog::flipUnitsBitBtnClick() {
  metric_ = !metric_;
  Paint();
}

void TPictureDialog::CopyToClipboardBitBtnClick() {
  // Nothing is copied before the first ShowPicture, while the image is still null.
  if (!GraphImage.Image.isNull())
    platform::CopyPictureToClipboard(GraphImage.Image, PictureSvg(GraphImage, GraphRepaint));
}
