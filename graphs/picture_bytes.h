#pragma once
// The performance graph and the dimension drawing as the bytes of a file, made in
// memory: a PNG of the 619 x 461 picture, or an SVG of the same picture whose
// lines stay lines and texts stay text. The command-line program writes them,
// the screens put the SVG on the clipboard beside the bitmap, and the web serves
// them. No windows here.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "catalogue/pump_record.h"
#include "performance/graph_compare.h"
#include "performance/graph_content.h"
#include "platform/canvas.h"

enum class PictureFormat { Png, Svg };
// Svg for a file name ending in ".svg" (any case), else Png.
PictureFormat PictureFormatOfName(const QString& path);

// What paints a picture again, on any picture of its size.
struct PictureRepaint {
  QString Title;  // what the picture shows, for the SVG's title
  std::function<void(platform::Picture&)> Paint;
  explicit operator bool() const { return static_cast<bool>(Paint); }
};
// The graph of this content, as PaintGraph paints it.
PictureRepaint GraphRepaint(GraphContent content);
// The comparison of this content, as PaintCompareGraph paints it.
PictureRepaint CompareRepaint(CompareGraphContent content);
// The model's dimension drawing in millimetres when metric, else inches.
PictureRepaint DrawingRepaint(const TPumpRecord& model, bool metric);

// An SVG document of a width x height picture: its size and view box are the
// picture's pixels, one pixel of the 96-dpi picture a unit.
QByteArray SvgBytes(const PictureRepaint& repaint, int width, int height);

// The SVG of a picture as `repaint` paints it again, at the picture's size; empty when nothing repaints it.
QByteArray PictureSvg(const platform::Picture& picture, const PictureRepaint& repaint);

// A picture painted on its image, with what paints it again. One wanted as an SVG alone
// is not painted on an image: its Raster stays null.
struct PaintedPicture {
  platform::Picture Raster;
  PictureRepaint Repaint;
  QStringList Warnings;  // what the screen would have said while painting it
};
// The picture in a format: the PNG of its image, or the SVG its repaint paints.
QByteArray PictureBytes(const PaintedPicture& picture, PictureFormat format);
// Size of the graph's and the drawing's pictures.
inline constexpr int kPictureWidth = kGraphImageWidth;
inline constexpr int kPictureHeight = kGraphImageHeight;

// The Dimensions & Graphs screen's graph of a model, as it paints it: the shared
// state is set as the screen leaves it (model, gas, air setting, inlet scale,
// units, no duty marked), and its warnings are returned rather than shown.
struct GraphRequest {
  int Model = 1;            // 1..44
  double Air = 90;          // the air drive setting, psig
  double InletScale = 1.0;  // factor on the model's reference inlet pressure
  bool Metric = false;      // bar and l/min
  int Gas = 0;
};
// `texts` receives what the image's painting writes; `format` Svg without texts paints no image.
PaintedPicture PaintGraphPicture(const GraphRequest& request, std::vector<platform::TextRecord>* texts = nullptr,
                                 PictureFormat format = PictureFormat::Png);
// A model's dimension drawing (1..44), in millimetres unless `inches`.
PaintedPicture PaintDrawingPicture(int model, bool inches, std::vector<platform::TextRecord>* texts = nullptr,
                                   PictureFormat format = PictureFormat::Png);

// Two to four models compared on one graph at a duty (graph_compare.h), as a
// 619 x 461 picture. `texts` receives what the image's painting writes; `format`
// Svg without texts paints no image.
PaintedPicture PaintComparePicture(const CompareGraphSettings& settings,
                                   std::vector<platform::TextRecord>* texts = nullptr,
                                   PictureFormat format = PictureFormat::Png);
