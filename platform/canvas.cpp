#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace platform {

namespace {
// Qt takes whole dots per metre: 96 / 0.0254 = 3779.5 is rounded to 3780, which Qt converts back
// to 96 dpi.
constexpr int kDotsPerMeterAt96Dpi = 3780;  // 96 / 0.0254

QColor Opaque(const QColor& c) { return QColor(c.red(), c.green(), c.blue()); }

// A ratio a picture can be made at: anything else is one to one.
qreal UsableRatio(qreal ratio) { return std::isfinite(ratio) && ratio >= 1 && ratio <= 8 ? ratio : 1.0; }

int DevicePixels(int pixels, qreal ratio) { return TruncToInt(std::ceil(std::max(0, pixels) * ratio)); }

// Paints with the painter moved by `shift`, then moves it back.
template <class Paint>
void Shifted(QPainter& painter, QPointF shift, Paint paint) {
  if (shift.isNull()) return paint();
  painter.translate(shift);
  paint();
  painter.translate(-shift);
}
}  // namespace

Picture::Picture(int width, int height, qreal ratio)
    : Image(DevicePixels(width, UsableRatio(ratio)), DevicePixels(height, UsableRatio(ratio)), QImage::Format_RGB32) {
  Image.setDevicePixelRatio(UsableRatio(ratio));
  Image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
  Image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
  Image.fill(Qt::white);
}

int Picture::Width() const { return TruncToInt(std::round(Image.width() / Image.devicePixelRatio())); }
int Picture::Height() const { return TruncToInt(std::round(Image.height() / Image.devicePixelRatio())); }

Canvas::Canvas(Picture& picture)
    : picture_(&picture), raster_(picture.VectorTarget == nullptr), state_(picture.State),
      textLog_(picture.TextLog) {
  if (picture.Image.isNull()) picture.Image = QImage(1, 1, QImage::Format_RGB32);
  picture.Image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
  picture.Image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
  width_ = picture.Width();
  height_ = picture.Height();
  ratio_ = picture.Ratio();
  // Texts are measured on the 96-dpi image either way, so a vector copy is laid out
  // exactly as the picture on screen.
  measureDevice_ = &picture.Image;
  if (raster_) {
    // On an image of another ratio the painter works in picture pixels.
    ownPainter_ = std::make_unique<QPainter>(&picture.Image);
    painter_ = ownPainter_.get();
  } else {
    painter_ = picture.VectorTarget;
  }
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

// picture_ stays null and raster_ false here: LineTo leaves its end point painted, and texts are
// measured on the painter's own device.
Canvas::Canvas(QPainter& painter, CanvasState& state, int width, int height,
               std::vector<TextRecord>* textLog)
    : painter_(&painter), state_(state), textLog_(textLog), width_(width), height_(height) {
  measureDevice_ = painter.device();
  painter_->setRenderHint(QPainter::Antialiasing, false);
}

// Defined here because the header only forward-declares QPainter, and unique_ptr needs the full
// type to delete it. An owned painter ends its work on the image now; a borrowed one stays open
// for its owner.
Canvas::~Canvas() = default;

void Canvas::ApplyPen() {
  QPen pen(Opaque(state_.CanvasPen.Color));
  pen.setWidth(std::max(1, state_.CanvasPen.Width));
  pen.setStyle(state_.CanvasPen.Style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
  pen.setCapStyle(state_.CanvasPen.Width <= 1 ? Qt::SquareCap : Qt::RoundCap);
  // A box's corner is whole at any ratio, as a one-pixel outline's is on a one-to-one picture.
  if (ratio_ != 1.0) pen.setJoinStyle(Qt::MiterJoin);
  // A vector page or document draws the caps of every dash: a square cap would
  // lengthen each dot by the pen's width and join the dots into a line.
  if (!raster_ && state_.CanvasPen.Style == PenStyle::Dot) pen.setCapStyle(Qt::FlatCap);
  painter_->setPen(pen);
}

void Canvas::ApplyBrush() {
  if (state_.CanvasBrush.Style == BrushStyle::Solid)
    painter_->setBrush(Opaque(state_.CanvasBrush.Color));
  else
    painter_->setBrush(Qt::NoBrush);
}

QFont QtFont(const Font& canvasFont, int dpi) {
  QFont font(canvasFont.Name);
  // Points to device pixels, rounded as the character height of a point size.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(canvasFont.Size * dpi / 72.0))));
  font.setBold(canvasFont.Bold);
  font.setUnderline(canvasFont.Underline);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

const Canvas::MeasuredFont& Canvas::CurrentFont() const {
  const Font& f = state_.CanvasFont;
  if (!font_ || font_->Key.Name != f.Name || font_->Key.Size != f.Size || font_->Key.Bold != f.Bold ||
      font_->Key.Underline != f.Underline) {
    QFont font = QtFont(f, measureDevice_ ? measureDevice_->logicalDpiY() : kScreenDpi);
    QFontMetrics metrics(font, measureDevice_);
    font_.emplace(MeasuredFont{f, std::move(font), std::move(metrics)});
  }
  return *font_;
}

QPointF Canvas::StrokeShift() const {
  if (!raster_ || ratio_ == 1.0 || std::max(1, state_.CanvasPen.Width) % 2 == 0) return {};
  return {0.5, 0.5};
}

QPoint Canvas::DevicePixel(int x, int y) const {
  return {TruncToInt(std::floor(x * ratio_)), TruncToInt(std::floor(y * ratio_))};
}

void Canvas::MoveTo(int x, int y) { state_.PenPos = QPoint(x, y); }

void Canvas::LineTo(int x, int y) {
  const QPoint from = state_.PenPos;
  const QPoint to(x, y);
  state_.PenPos = to;
  if (from == to) return;
  ApplyPen();
  // The end point is not part of the line: keep whatever is under it.
  const bool keepEnd = raster_ && state_.CanvasPen.Width <= 1 && to.x() >= 0 && to.y() >= 0 &&
                       to.x() < width_ && to.y() < height_;
  const QColor under = keepEnd ? picture_->Image.pixelColor(DevicePixel(to.x(), to.y())) : QColor();
  Shifted(*painter_, StrokeShift(), [&] { painter_->drawLine(from, to); });
  if (keepEnd) painter_->fillRect(QRect(to, QSize(1, 1)), under);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 - x1 < 1 || y2 - y1 < 1) return;
  if (state_.CanvasBrush.Style == BrushStyle::Solid)
    painter_->fillRect(QRect(x1, y1, x2 - x1, y2 - y1), Opaque(state_.CanvasBrush.Color));
  ApplyPen();
  painter_->setBrush(Qt::NoBrush);
  Shifted(*painter_, StrokeShift(), [&] { painter_->drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1)); });
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 - x1 < 1 || y2 - y1 < 1) return;
  ApplyPen();
  ApplyBrush();
  Shifted(*painter_, StrokeShift(), [&] { painter_->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1)); });
}

void Canvas::Polygon(const std::vector<QPoint>& points) {
  if (points.empty()) return;
  // Fill first, then the outline edge by edge: Qt's own polygon outline leaves
  // out the lowest corner row, while the outline here covers every corner.
  painter_->setPen(Qt::NoPen);
  ApplyBrush();
  painter_->drawPolygon(QPolygon(QList<QPoint>(points.begin(), points.end())));
  ApplyPen();
  Shifted(*painter_, StrokeShift(), [&] {
    for (size_t i = 0; i < points.size(); ++i) painter_->drawLine(points[i], points[(i + 1) % points.size()]);
  });
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) {
  if (state_.CanvasBrush.Style != BrushStyle::Solid) return;
  if (x2 <= x1 || y2 <= y1) return;
  painter_->fillRect(QRect(x1, y1, x2 - x1, y2 - y1), Opaque(state_.CanvasBrush.Color));
}

// The frame is one pixel thick inside the bounds and takes the brush's colour, not the pen's, even
// while the brush is Clear.
void Canvas::FrameRect(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const QColor c = Opaque(state_.CanvasBrush.Color);
  painter_->fillRect(QRect(x1, y1, x2 - x1, 1), c);
  painter_->fillRect(QRect(x1, y2 - 1, x2 - x1, 1), c);
  painter_->fillRect(QRect(x1, y1, 1, y2 - y1), c);
  painter_->fillRect(QRect(x2 - 1, y1, 1, y2 - y1), c);
}

void Canvas::TextOut(int x, int y, const QString& text) {
  const MeasuredFont& font = CurrentFont();
  painter_->setFont(font.QtFont);
  const QFontMetrics& fm = font.Metrics;
  const int w = fm.horizontalAdvance(text);
  const int h = fm.height();
  const bool opaque = state_.CanvasBrush.Style == BrushStyle::Solid;
  if (textLog_) {
    TextRecord r{text, x, y, w, h, state_.CanvasFont, std::nullopt};
    if (opaque) r.Background = Opaque(state_.CanvasBrush.Color);
    textLog_->push_back(r);
  }
  if (text.isEmpty()) return;
  if (opaque) painter_->fillRect(QRect(x, y, w, h), Opaque(state_.CanvasBrush.Color));
  painter_->setPen(Opaque(state_.CanvasFont.Color));
  painter_->drawText(QPoint(x, y + fm.ascent()), text);
}

int Canvas::TextWidth(const QString& text) const { return CurrentFont().Metrics.horizontalAdvance(text); }

int Canvas::TextHeight(const QString& /*text*/) const { return CurrentFont().Metrics.height(); }

void Canvas::Draw(int x, int y, const QImage& bitmap) { painter_->drawImage(QPoint(x, y), bitmap); }

void Canvas::StretchDraw(int x1, int y1, int x2, int y2, const QImage& bitmap) {
  // Saving and restoring keeps the smoothing hint from leaking into later Draw calls.
  painter_->save();
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter_->drawImage(QRect(x1, y1, x2 - x1, y2 - y1), bitmap);
  painter_->restore();
}

QColor Canvas::Pixels(int x, int y) const {
  if (!picture_ || x < 0 || y < 0 || x >= width_ || y >= height_) return QColor(Qt::white);
  return picture_->Image.pixelColor(DevicePixel(x, y));
}

QString ColorName(const QColor& color) { return color.name(QColor::HexRgb); }

namespace {
// The blank 96-dpi image a vector picture measures its texts on and takes its size from:
// never painted, so each thread keeps one rather than making and filling a new one for
// every picture.
const QImage& BlankImage(int width, int height) {
  thread_local Picture blank;
  if (blank.Width() != width || blank.Height() != height) blank = Picture(width, height);
  return blank.Image;
}
}  // namespace

VectorPicture::VectorPicture(QPainter& painter, const QRectF& target, int width, int height) : painter_(painter) {
  picture_.Image = BlankImage(std::max(1, width), std::max(1, height));
  painter_.save();
  painter_.translate(target.topLeft());
  painter_.scale(target.width() / picture_.Width(), target.height() / picture_.Height());
  painter_.setClipRect(QRect(0, 0, picture_.Width(), picture_.Height()), Qt::IntersectClip);
  picture_.VectorTarget = &painter_;
}

// Pairs with the save in the constructor, so the painter must still be active here and any other
// save made in between must have been restored.
VectorPicture::~VectorPicture() { painter_.restore(); }

}  // namespace platform
