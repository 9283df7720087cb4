/*
 * Turns graph, comparison and drawing requests into pictures that can be painted again, and those
 * into PNG or SVG bytes. The functions that take a request work out its content, wrap it in a
 * PictureRepaint and hand that to Painted, which runs it on an image when one is wanted.
 * PictureBytes then encodes that image, or runs the same repaint through SvgBytes onto a vector
 * canvas, so both formats come from one painting routine.
 */
#include "graphs/picture_bytes.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include "catalogue/gas_compressibility.h"
#include "drawings/model_drawing.h"
#include "performance/graph_drawing.h"
#include "performance/graph_settings.h"
#include "platform/output_file.h"

namespace {

// A number outside the catalogue draws the model a fresh program starts with.
const TPumpRecord& CatalogueRowOrFirst(int number) {
  // A null row means the number has no entry. Row 1 is used without a check, so the catalogue must
  // hold it.
  const TPumpRecord* row = CatalogueRow(number);
  return row ? *row : *CatalogueRow(1);
}

// The picture its repaint paints, on an image when one is wanted (a PNG, or its texts).
PaintedPicture Painted(PictureRepaint repaint, std::vector<platform::TextRecord>* texts, PictureFormat format) {
  PaintedPicture painted;
  if (format == PictureFormat::Png || texts) {
    painted.Raster = platform::Picture(kPictureWidth, kPictureHeight);
    painted.Raster.TextLog = texts;
    repaint.Paint(painted.Raster);
    // The log points at the caller's vector, so it is detached before the picture is returned, as
    // the picture may outlive that vector.
    painted.Raster.TextLog = nullptr;
  }
  painted.Repaint = std::move(repaint);
  return painted;
}

}  // namespace

PictureFormat PictureFormatOfName(const QString& path) {
  return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? PictureFormat::Svg : PictureFormat::Png;
}

PictureRepaint GraphRepaint(GraphContent content) {
  // The title is built first because the next line moves content into the closure.
  QString title = content.Designation.trimmed() + QStringLiteral(" performance graph");
  return {std::move(title), [content = std::move(content)](platform::Picture& p) { PaintGraph(p, content); }};
}

PictureRepaint CompareRepaint(CompareGraphContent content) {
  QStringList names;
  for (const CompareGraphContent::Series& s : content.Models) names << s.Designation;
  QString title = names.join(QStringLiteral(", ")) + QStringLiteral(" compared");
  return {std::move(title), [content = std::move(content)](platform::Picture& p) { PaintCompareGraph(p, content); }};
}

PictureRepaint DrawingRepaint(const TPumpRecord& model, bool metric) {
  // The closure copies the record, so the caller's reference need not last until the drawing is
  // painted.
  return {TrimmedDesignation(model) + QStringLiteral(" dimension drawing"),
          [model, metric](platform::Picture& p) { DrawModelDrawing(p, model, metric); }};
}

QByteArray SvgBytes(const PictureRepaint& repaint, int width, int height) {
  QByteArray svg;
  {
    // This block ends the painting before svg is read below, since the painter finishes the
    // document when it is destroyed. Buffer, generator and painter must be declared in this order:
    // they are destroyed in reverse, so each still has the one it writes to.
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(platform::kScreenDpi);
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(0, 0, width, height));
    generator.setTitle(repaint.Title);
    QPainter painter(&generator);
    platform::VectorPicture vector(painter, QRectF(0, 0, width, height), width, height);
    if (repaint.Paint) repaint.Paint(vector.Get());
  }
  // The generator gives the size in millimetres; in pixels the picture shows at
  // its own size wherever it is pasted or served.
  const qsizetype root = svg.indexOf("<svg");
  // The search for '>' starts at the root tag, which skips the XML declaration in front of it.
  // Without a root tag both positions are -1 and the bytes stay as generated.
  const qsizetype rootEnd = root < 0 ? -1 : svg.indexOf('>', root);
  if (rootEnd > root) {
    QString head = QString::fromUtf8(svg.mid(root, rootEnd - root));
    static const QRegularExpression widthAttribute(QStringLiteral(" width=\"[^\"]*\""));
    static const QRegularExpression heightAttribute(QStringLiteral(" height=\"[^\"]*\""));
    // The pattern's leading space keeps it from matching inside a name such as stroke-width. A
    // 619-pixel picture gets the width "619", without a unit.
    head.replace(widthAttribute, QStringLiteral(" width=\"%1\"").arg(width));
    head.replace(heightAttribute, QStringLiteral(" height=\"%1\"").arg(height));
    svg.replace(root, rootEnd - root, head.toUtf8());
  }
  return svg;
}

QByteArray PictureSvg(const platform::Picture& picture, const PictureRepaint& repaint) {
  // Needs a painted image as well as a repaint, since the image supplies the size.
  if (!repaint || picture.Image.isNull()) return QByteArray();
  return SvgBytes(repaint, picture.Width(), picture.Height());
}

QByteArray PictureBytes(const PaintedPicture& picture, PictureFormat format) {
  // The format should be the one the picture was painted for: a picture made for Svg without texts
  // has no image to encode as a PNG.
  if (format == PictureFormat::Svg)
    return picture.Repaint ? SvgBytes(picture.Repaint, kPictureWidth, kPictureHeight) : QByteArray();
  return platform::EncodePng(picture.Raster.Image);
}

PaintedPicture PaintGraphPicture(const GraphRequest& request, std::vector<platform::TextRecord>* texts,
                                 PictureFormat format) {
  // The gas list's rule: anything but a real gas is the perfect gas.
  const int gas = request.Gas >= 1 && request.Gas < kGasCount ? request.Gas : 0;
  bool airClamped = false;
  const GraphContent content =
      ComputeGraphContent(ScreenGraphSettings(CatalogueRowOrFirst(request.Model), request.Model, request.Metric,
                                              request.Air, request.InletScale, gas, &airClamped));
  // The content is copied into the repaint, because its Outcome is still needed for the warnings
  // below.
  PaintedPicture painted = Painted(GraphRepaint(content), texts, format);
  painted.Warnings = GraphResult{content.Outcome, airClamped}.Warnings();
  return painted;
}

PaintedPicture PaintDrawingPicture(int model, bool inches, std::vector<platform::TextRecord>* texts,
                                   PictureFormat format) {
  const TPumpRecord& record = CatalogueRowOrFirst(model);
  return Painted(DrawingRepaint(record, !inches), texts, format);
}

PaintedPicture PaintComparePicture(const CompareGraphSettings& settings, std::vector<platform::TextRecord>* texts,
                                   PictureFormat format) {
  return Painted(CompareRepaint(ComputeCompareGraph(settings)), texts, format);
}
