#pragma once
// Shared set-up of the screen tests: a clean shared state as at start-up, and
// texts a picture drew.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <vector>

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"
#include "offices/offices.h"
#include "platform/canvas.h"

inline void StartUpState() {
  InitialiseSharedState();
  FillBuiltInOffices();
  Shared.OfficeIndex = 1;
  Shared.DisplayState = 0;
}

inline QStringList TextsOf(const std::vector<platform::TextRecord>& log) {
  QStringList texts;
  for (const platform::TextRecord& r : log) texts << r.Text;
  return texts;
}

// The text of a PDF, as pdftotext reads it.
inline QString PdfText(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!p.waitForFinished(60000)) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}
