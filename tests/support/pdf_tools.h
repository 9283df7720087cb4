#pragma once
// What poppler's tools read from a PDF the program wrote: its text and its images.
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs a poppler tool and gives its standard output; empty when it failed.
inline QString Poppler(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF, laid out as on the page (pdftotext -layout); pages end in a form feed.
inline QString PdfText(const QString& pdf) { return Poppler(QStringLiteral("pdftotext"), {"-layout", pdf, "-"}); }

// The number of pages of a PDF, as pdfinfo reads it; 0 when it cannot be read.
inline int PdfPages(const QString& pdf) {
  for (const QString& line : Poppler(QStringLiteral("pdfinfo"), {pdf}).split('\n'))
    if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
  return 0;
}

// The images embedded in a PDF, one "page width height" line each (pdfimages -list);
// with `encodings`, "page width height encoding" ("image" for Flate, "jpeg" for DCT).
inline QStringList PdfImages(const QString& pdf, bool encodings = false) {
  QStringList images;
  const QStringList lines = Poppler(QStringLiteral("pdfimages"), {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
  for (qsizetype i = 2; i < lines.size(); ++i) {  // after the heading and its rule
    const QStringList f = lines[i].simplified().split(' ');
    if (f.size() > 8) images << QStringLiteral("%1 %2 %3").arg(f[0], f[3], f[4]) + (encodings ? " " + f[8] : QString());
  }
  return images;
}
