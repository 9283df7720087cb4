#pragma once
// A drawing surface with the semantics the drawing code was designed on:
// pen, brush and font are state that carries from one call to the next;
// rectangles and fills exclude their right and bottom edges; LineTo does not
// paint its end point; TextOut places the top-left of the text cell and, while
// the brush is solid, paints the cell in the brush colour first.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace platform {

enum class PenStyle { Solid, Dot };
enum class BrushStyle { Solid, Clear };

struct Pen {
  QColor Color = Qt::black;
  int Width = 1;
  PenStyle Style = PenStyle::Solid;
};

struct Brush {
  QColor Color = Qt::white;
  BrushStyle Style = BrushStyle::Solid;
};

struct Font {
  QString Name = QStringLiteral("Arial");
  int Size = 10;  // points
  QColor Color = Qt::black;
  bool Bold = false;
  bool Underline = false;
};

// One text call as drawn, so tests and the command-line program can say what
// a picture says and where without comparing whole images.
struct TextRecord {
  QString Text;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  Font TextFont;
  std::optional<QColor> Background;  // empty when drawn transparently
};

struct CanvasState {
  Pen CanvasPen;
  Brush CanvasBrush;
  Font CanvasFont;
  QPoint PenPos;
};

// An image together with its canvas state, like an image control whose canvas
// keeps pen, brush and font between drawings. Its size is in picture pixels;
// made with a device pixel ratio (a high-density screen's 2), its image holds
// that many device pixels to a picture pixel, and canvases on it paint the same
// picture, sharp at that density.
struct Picture {
  Picture() = default;
  Picture(int width, int height, qreal ratio = 1.0);
  QImage Image;
  CanvasState State;
  std::vector<TextRecord>* TextLog = nullptr;  // not owned; records TextOut calls when set
  // Not owned. When set, canvases on this picture paint through this painter (a PDF page,
  // an SVG document) in the picture's own pixel coordinates, and Image stays blank: it
  // only gives the size and the 96-dpi device that texts are measured on. See VectorPicture.
  QPainter* VectorTarget = nullptr;
  int Width() const;
  int Height() const;
  qreal Ratio() const { return Image.devicePixelRatio(); }
};

// Dots per inch of screen pictures; fonts in points convert at this rate.
constexpr int kScreenDpi = 96;

class Canvas {
 public:
  // Draws on a picture and carries its state; one canvas at a time per picture.
  explicit Canvas(Picture& picture);
  // Draws through a painter someone else owns (a printer page).
  Canvas(QPainter& painter, CanvasState& state, int width, int height,
         std::vector<TextRecord>* textLog = nullptr);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Pen& CanvasPen() { return state_.CanvasPen; }
  Brush& CanvasBrush() { return state_.CanvasBrush; }
  Font& CanvasFont() { return state_.CanvasFont; }
  const CanvasState& State() const { return state_; }

  int Width() const { return width_; }
  int Height() const { return height_; }

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  QPoint PenPos() const { return state_.PenPos; }

  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Polygon(const std::vector<QPoint>& points);
  void FillRect(int x1, int y1, int x2, int y2);
  void FrameRect(int x1, int y1, int x2, int y2);

  void TextOut(int x, int y, const QString& text);
  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text) const;

  void Draw(int x, int y, const QImage& bitmap);
  void StretchDraw(int x1, int y1, int x2, int y2, const QImage& bitmap);

  // Colour of one pixel; white outside the picture and on a printer page.
  QColor Pixels(int x, int y) const;

 private:
  void ApplyPen();
  void ApplyBrush();
  // Where an odd-width stroke is drawn on a picture of another ratio than 1: half a
  // picture pixel right and down, so that it covers the pixels right of and below its
  // line as it does on a one-to-one picture, in line with fills.
  QPointF StrokeShift() const;
  // The image's pixel at the top left of picture pixel (x, y).
  QPoint DevicePixel(int x, int y) const;
  // The Qt font of the canvas font and its metrics on the measuring device, made again
  // only when the canvas font changes: making them costs more than most drawing calls.
  struct MeasuredFont {
    Font Key;
    QFont QtFont;
    QFontMetrics Metrics;
  };
  const MeasuredFont& CurrentFont() const;
  mutable std::optional<MeasuredFont> font_;

  Picture* picture_ = nullptr;
  bool raster_ = false;  // painting on picture_->Image itself
  QPaintDevice* measureDevice_ = nullptr;
  std::unique_ptr<QPainter> ownPainter_;
  QPainter* painter_ = nullptr;
  CanvasState& state_;
  std::vector<TextRecord>* textLog_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  qreal ratio_ = 1.0;
};

QString ColorName(const QColor& color);  // "#rrggbb"

// A width x height picture painted on someone else's painter (a PDF page, an SVG
// generator), scaled into `target`: one canvas pixel is one pixel of the 96-dpi
// picture, so the layout is the picture's own while lines stay lines and texts stay
// text. Everything outside the picture is clipped, as on an image. The painter's
// state is restored when this goes.
class VectorPicture {
 public:
  VectorPicture(QPainter& painter, const QRectF& target, int width, int height);
  ~VectorPicture();
  VectorPicture(const VectorPicture&) = delete;
  VectorPicture& operator=(const VectorPicture&) = delete;
  Picture& Get() { return picture_; }

 private:
  QPainter& painter_;
  Picture picture_;
};

// The Qt font of a canvas font on a device of `dpi` dots per inch.
QFont QtFont(const Font& font, int dpi);

}  // namespace platform
