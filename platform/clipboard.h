#pragma once
#include <QImage>

namespace platform {

// Puts a picture on the system clipboard; does nothing without a GUI application.
void CopyPictureToClipboard(const QImage& picture);

}  // namespace platform
