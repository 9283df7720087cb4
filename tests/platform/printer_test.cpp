/*
 * Prints small documents through Printer, once to a file and twice into a caller's byte array. The
 * order is fixed: choose the output, call BeginDoc, draw on PrinterCanvas, then call EndDoc, after
 * which the PDF is read back. One printer can run that cycle again, and the array then holds the
 * newer document alone.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/pdf_tools.h"

TEST(Printer, WritesAPdfWithPageSizeInDevicePixels) {
  QTemporaryDir dir;
  platform::Printer printer;
  printer.SetPdfOutput(dir.filePath("page.pdf"));
  EXPECT_EQ(printer.Resolution(), 600);
  EXPECT_GT(printer.PageHeight(), printer.PageWidth());
  printer.SetTitle("Quorin gas boosters");
  ASSERT_TRUE(printer.BeginDoc());
  platform::Canvas& canvas = printer.PrinterCanvas();
  // A point is 1/72 inch, so at 600 pixels per inch this gives 12 x 600 / 72 = 100 pixels.
  canvas.CanvasFont().Size = 12;
  // Points scale with the printer's resolution: 12 pt is 100 device pixels high.
  EXPECT_GE(canvas.TextHeight("W"), 100);
  canvas.TextOut(100, 100, "Gas Booster Data sheet");
  ASSERT_TRUE(printer.EndDoc());
  QFile pdf(dir.filePath("page.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

TEST(Printer, WritesAPdfIntoMemoryAndNoFile) {
  QTemporaryDir dir;
  const QString before = QDir::currentPath();
  // A file written by mistake under a relative name would land in the temporary folder, where the
  // empty listing below would catch it.
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  QByteArray pdf = "old contents";
  {
    platform::Printer printer;
    printer.SetPdfOutput(pdf);
    EXPECT_TRUE(printer.OutputFile().isEmpty());
    ASSERT_TRUE(printer.BeginDoc());
    printer.PrinterCanvas().TextOut(100, 100, "Gas Booster Data sheet");
    ASSERT_TRUE(printer.EndDoc());
    // A second document replaces the first.
    const QByteArray first = pdf;
    ASSERT_TRUE(printer.BeginDoc());
    printer.PrinterCanvas().TextOut(100, 100, "Second");
    ASSERT_TRUE(printer.EndDoc());
    EXPECT_NE(pdf, first);
  }
  QDir::setCurrent(before);
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  EXPECT_FALSE(pdf.contains("old contents"));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  // PdfText takes a file name, so the bytes are saved first, after the check that printing itself
  // made no file.
  QFile file(dir.filePath("memory.pdf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(pdf);
  file.close();
  EXPECT_TRUE(PdfText(file.fileName()).contains("Second"));
}
