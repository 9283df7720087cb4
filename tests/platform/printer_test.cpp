#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/printer.h"

TEST(Printer, WritesAPdfWithPageSizeInDevicePixels) {
  QTemporaryDir dir;
  platform::Printer printer;
  printer.SetPdfOutput(dir.filePath("page.pdf"));
  EXPECT_EQ(printer.Resolution(), 600);
  EXPECT_GT(printer.PageHeight(), printer.PageWidth());
  printer.SetTitle("Quorin gas boosters");
  ASSERT_TRUE(printer.BeginDoc());
  platform::Canvas& canvas = printer.PrinterCanvas();
  canvas.CanvasFont().Size = 12;
  // Points scale with the printer's resolution: 12 pt is 100 device pixels high.
  EXPECT_GE(canvas.TextHeight("W"), 100);
  canvas.TextOut(100, 100, "Gas Booster Data sheet");
  ASSERT_TRUE(printer.EndDoc());
  QFile pdf(dir.filePath("page.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}
