#pragma once
// What an SVG of a picture says, read back: its size and view box, its texts in
// document order with their places, whether it holds bitmaps, and how far it
// looks from the bitmap it stands for once rendered.
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdlib>

struct SvgText {
  QString Text;
  double X = 0, Y = 0;
};

struct SvgSummary {
  QString Error;  // the XML reader's, empty when the document is well formed
  QString Width, Height, ViewBox;
  std::vector<SvgText> Texts;
  int Images = 0;
  QStringList TextStrings() const {
    QStringList list;
    for (const SvgText& t : Texts) list << t.Text;
    return list;
  }
};

inline SvgSummary ReadSvg(const QByteArray& svg) {
  SvgSummary summary;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == QLatin1String("svg") && summary.Width.isEmpty()) {
      summary.Width = a.value("width").toString();
      summary.Height = a.value("height").toString();
      summary.ViewBox = a.value("viewBox").toString();
    } else if (xml.name() == QLatin1String("image")) {
      ++summary.Images;
    } else if (xml.name() == QLatin1String("text")) {
      SvgText t{QString(), a.value("x").toDouble(), a.value("y").toDouble()};
      t.Text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      summary.Texts.push_back(t);
    }
  }
  if (xml.hasError()) summary.Error = xml.errorString();
  return summary;
}

// The SVG rendered at the bitmap's size, both smoothed to a quarter, and the mean
// difference of their colour channels (0: the same, 1: black against white).
inline double SvgDifference(const QByteArray& svg, const QImage& bitmap) {
  QImage rendered(bitmap.size(), QImage::Format_RGB32);
  rendered.fill(Qt::white);
  {
    QSvgRenderer renderer(svg);
    QPainter painter(&rendered);
    renderer.render(&painter, QRectF(QPointF(0, 0), bitmap.size()));
  }
  const QSize quarter = bitmap.size() / 4;
  const QImage a = rendered.scaled(quarter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage b =
      bitmap.convertToFormat(QImage::Format_RGB32).scaled(quarter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  double sum = 0;
  for (int y = 0; y < quarter.height(); ++y)
    for (int x = 0; x < quarter.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * 255 * quarter.width() * quarter.height());
}

// The polylines drawn with a stroke of this colour and width, as the SVG groups them.
inline int StrokedLines(const QByteArray& svg, const QString& colour, const QString& width) {
  QXmlStreamReader xml(svg);
  std::vector<bool> inStroke{false};
  int lines = 0;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      const QXmlStreamAttributes a = xml.attributes();
      if (xml.name() == QLatin1String("g"))
        inStroke.push_back(a.value("stroke") == colour && a.value("stroke-width") == width);
      else if (inStroke.back() && (xml.name() == QLatin1String("polyline") || xml.name() == QLatin1String("path")))
        ++lines;
    } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g") && inStroke.size() > 1) {
      inStroke.pop_back();
    }
  }
  return lines;
}
