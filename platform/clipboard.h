#pragma once
#include <QByteArray>
#include <QImage>

namespace platform {

// The clipboard's type of an SVG picture, which office programs paste as a vector.
inline constexpr const char* kSvgMimeType = "image/svg+xml";

// Puts a picture on the system clipboard, and beside the bitmap its SVG when
// given; does nothing without a GUI application.
void CopyPictureToClipboard(const QImage& picture, const QByteArray& svg = QByteArray());

}  // namespace platform
