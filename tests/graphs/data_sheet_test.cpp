/*
 * Checks the printed data sheet, from page arithmetic up to the finished PDF. The page tests set a
 * known paper size and compare the results with pixels worked out by hand at 600 per inch. The
 * sheet tests take a temporary folder and a plain red picture from the fixture, call
 * PrintDataSheet, and then look at the returned layout, the log of drawn texts, the rendered page
 * or the PDF's text. Others start the command line program as a separate process and judge it by
 * exit code, stderr and the file it writes. The office data lives in the global Shared, so the
 * fixture calls StartUpState before each of its tests.
 */
#include "graphs/data_sheet.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "graphs/page_layout.h"
#include "platform/app_paths.h"
#include "tests/graphs/graphs_test_support.h"
#include "tests/support/full_page.h"

namespace {

// A printer whose whole page is `w` x `h` inches at 600 pixels per inch.
void FullPage(platform::Printer& printer, double w, double h,
              platform::Orientation orientation = platform::Orientation::Portrait) {
  SetFullPage(printer, w, h);
  printer.SetOrientation(orientation);
}

struct WideCase {
  double W, H;
  platform::Orientation Orientation;
  // The expected answer, compared with what PageMetrics puts in its last argument.
  bool Wide;
};

TEST(PageLayout, PageMetricsGivesTheSizeAndWhetherThePaperIsWide) {
  QTemporaryDir dir;
  // The answer follows W and H alone: 8 x 11 is not wide and 11 x 8 is wide, whichever way the
  // printer is turned.
  const WideCase cases[] = {
      {8, 11, platform::Orientation::Portrait, false},
      {8, 11, platform::Orientation::Landscape, false},  // turned, the ratio is taken inverted
      {11, 8, platform::Orientation::Portrait, true},
      {11, 8, platform::Orientation::Landscape, true},
  };
  for (const WideCase& c : cases) {
    platform::Printer printer;
    printer.SetPdfOutput(dir.filePath("wide.pdf"));
    FullPage(printer, c.W, c.H, c.Orientation);
    int w = 0, h = 0;
    // Starts as the opposite of the expected answer, so a PageMetrics that left the argument
    // untouched would fail.
    bool wide = !c.Wide;
    PageMetrics(printer, w, h, wide);
    EXPECT_EQ(w, printer.PageWidth());
    EXPECT_EQ(h, printer.PageHeight());
    EXPECT_EQ(wide, c.Wide) << c.W << " x " << c.H;
  }
}

TEST(PageLayout, PrintMetricsPreparesLineHeightAndPrintPosition) {
  QTemporaryDir dir;
  platform::Printer printer;
  printer.SetPdfOutput(dir.filePath("metrics.pdf"));
  FullPage(printer, 8, 11);
  std::vector<platform::TextRecord> log;
  printer.SetTextLog(&log);
  ASSERT_TRUE(printer.BeginDoc());
  // The font size has to be set before PrintMetrics, because the expected line height is worked
  // out from these 10 points.
  printer.PrinterCanvas().CanvasFont().Size = 10;
  PageLayout page;
  page.LeftMargin = 0.5;
  page.TopMargin = 0.5;
  page.BottomMargin = 0.25;
  // A leftover count from an earlier page; PrintMetrics must set it back to 0.
  page.PrintLineCount = 7;
  PrintMetrics(printer, page);
  printer.EndDoc();
  // A single space at the page origin comes first.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].Text, " ");
  EXPECT_EQ(QPoint(log[0].X, log[0].Y), QPoint(0, 0));
  EXPECT_EQ(page.PrintPixelsPerInch, 600);
  EXPECT_EQ(page.PrintLineHeight, 95);  // 10 pt at 600 dpi is 83 pixels, x 1.15
  // 6600 div 95 = 69, less 300 / 95 + 1 = 4 at the top, less 150 / 95 + 1 = 2 at the bottom.
  EXPECT_EQ(page.PrintLinesPerPage, 63);
  EXPECT_EQ(page.PrintLineCount, 0);
  // Half an inch of margin at 600 pixels per inch is 300, for the left and the top alike.
  EXPECT_EQ(page.PrintX, 300);
  EXPECT_EQ(page.PrintY, 300);
  // A fresh layout has the margins the program starts with.
  const PageLayout startUp;
  EXPECT_EQ(startUp.LeftMargin, 0);
  EXPECT_EQ(startUp.RightMargin, 0.25);
  EXPECT_EQ(startUp.TopMargin, 0.5);
  EXPECT_EQ(startUp.BottomMargin, 0);
}

// Fixture for the sheet tests. The temporary folder is new for each test and goes away with it, so
// output files of different tests cannot meet.
class DataSheetTest : public ::testing::Test {
 protected:
  void SetUp() override { StartUpState(); }
  QTemporaryDir dir;
  // A picture that is red all over.
  PictureRepaint picture{QStringLiteral("red"), [](platform::Picture& p) {
                           platform::Canvas c(p);
                           c.CanvasBrush() = {Qt::red, platform::BrushStyle::Solid};
                           c.FillRect(0, 0, p.Width(), p.Height());
                         }};
};

TEST_F(DataSheetTest, PlacesThePictureAndTheLinesOnThePage) {
  platform::Printer printer;
  printer.SetPdfOutput(dir.filePath("sheet.pdf"));
  FullPage(printer, 8, 11);  // 4800 x 6600 pixels
  std::vector<platform::TextRecord> log;
  printer.SetTextLog(&log);
  // The date is passed in as text and expected back unchanged, so this test does not depend on the
  // day or the locale.
  const std::optional<DataSheetLayout> layout = PrintDataSheet(printer, picture, Shared.Offices[1], "15/12/2026");
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->PageWidth, 4800);
  EXPECT_EQ(layout->PageHeight, 6600);
  EXPECT_EQ(layout->Gap, 20);
  EXPECT_EQ(layout->PictureWidth, 4200);
  EXPECT_EQ(layout->PictureHeight, 3301);
  // The picture runs from 300 to 300 + 4200 = 4500, which leaves 300 of the 4800 pixels free on
  // the right as well.
  EXPECT_EQ(layout->PictureArea.left(), 300);
  EXPECT_EQ(layout->PictureArea.width(), 4200);
  EXPECT_EQ(layout->PictureArea.height(), 3301);
  EXPECT_EQ(layout->DateX, 4000);

  // The line step is taken from the layout instead of being fixed here; only its lower bound is
  // checked, and the vertical positions below are expressed in it.
  const int s = layout->LineStep;
  EXPECT_GT(s, 100);  // 12 pt at 600 dpi
  struct Expected {
    QString Text;
    int X, Y;
    bool Bold, Underline;
  };
  const QString company = Shared.Offices[1][1];
  // With a step of 115, for example, the title is at 300 + 40 + 115 = 455, the picture starts
  // three steps lower at 800, and the contact line is at 800 + 3301 + 115 + 100 = 4316.
  const int titleY = 300 + 2 * 20 + s;
  const int contactY = titleY + 3 * s + 3301 + s + 5 * 20;
  // The order matters: entry i is compared with log record i + 1, so a line printed out of turn
  // fails even if its position is right.
  const Expected expected[] = {
      {company, 300, 300, true, true},
      {"Gas Booster Data sheet", 300, titleY, true, true},
      {"15/12/2026", 4000, titleY, false, false},
      {"Please contact " + company + " if you require assistance.", 300, contactY, true, false},
      {Shared.Offices[1][6] + "    " + Shared.Offices[1][7], 300, contactY + s, true, false},
  };
  // The space of the page metrics first, then the sheet's lines in order.
  ASSERT_EQ(log.size(), std::size(expected) + 1);
  for (size_t i = 0; i < std::size(expected); ++i) {
    const platform::TextRecord& r = log[i + 1];
    const Expected& e = expected[i];
    EXPECT_EQ(r.Text, e.Text);
    EXPECT_EQ(QPoint(r.X, r.Y), QPoint(e.X, e.Y)) << e.Text.toStdString();
    EXPECT_EQ(r.TextFont.Bold, e.Bold) << e.Text.toStdString();
    EXPECT_EQ(r.TextFont.Underline, e.Underline) << e.Text.toStdString();
    EXPECT_EQ(r.TextFont.Name, "Arial");
  }
  EXPECT_EQ(layout->PictureArea.top(), titleY + 3 * s);
  EXPECT_EQ(layout->ContactY, contactY);
  EXPECT_LT(contactY + s, 6600);  // everything on the page
}

TEST_F(DataSheetTest, PictureIsStretchedIntoItsRectangle) {
  platform::Printer printer;
  const QString path = dir.filePath("picture.pdf");
  printer.SetPdfOutput(path);
  FullPage(printer, 8, 11);
  const std::optional<DataSheetLayout> layout = PrintDataSheet(printer, picture, Shared.Offices[1], "today");
  // Stops here when nothing was printed, because the layout is dereferenced below.
  ASSERT_TRUE(layout);
  // Rendered at 50 pixels per inch: a twelfth of the device pixels.
  QProcess render;
  // With -singlefile, pdftoppm writes page.png without adding a page number to the name.
  render.start("pdftoppm", {"-png", "-r", "50", "-singlefile", path, dir.filePath("page")});
  ASSERT_TRUE(render.waitForFinished(60000));
  QImage page(dir.filePath("page.png"));
  ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) is needed";
  const QRect area = layout->PictureArea;
  // Takes printer pixels and divides by 600 / 50 = 12. A left edge at 300 falls on column 25, so
  // 40 pixels inside reads column 28 and 60 pixels outside reads column 20, both clear of the
  // blended edge.
  auto at = [&](int x, int y) { return QColor(page.pixel(x / 12, y / 12)); };
  const QColor inside = at(area.center().x(), area.center().y());
  EXPECT_GT(inside.red(), 200);
  // Green is the channel that tells the picture from the paper: red is high in both, but green is
  // near 0 in the picture and near 255 on white.
  EXPECT_LT(inside.green(), 60);
  // Red from just inside the left edge to just inside the right and bottom edges, white beyond.
  EXPECT_GT(at(area.left() + 40, area.center().y()).red(), 200);
  EXPECT_LT(at(area.left() + 40, area.center().y()).green(), 60);
  EXPECT_LT(at(area.right() - 40, area.bottom() - 40).green(), 60);
  EXPECT_GT(at(area.right() + 60, area.center().y()).green(), 200);
  EXPECT_GT(at(area.center().x(), area.bottom() + 60).green(), 200);
  EXPECT_GT(at(area.left() - 60, area.center().y()).green(), 200);
}

TEST_F(DataSheetTest, AnOutputThatCannotBeOpenedPrintsNothing) {
  platform::Printer printer;
  printer.SetPdfOutput(dir.filePath("no/such/folder/sheet.pdf"));
  // The folders on the path do not exist, so the result must be an empty optional, and the printer
  // must not be left in the middle of a document.
  EXPECT_FALSE(PrintDataSheet(printer, picture, Shared.Offices[1], "today"));
  EXPECT_FALSE(printer.Printing());
}

TEST_F(DataSheetTest, CommandLineWritesTheSheetOfTheChosenOffice) {
  const QString pdf = dir.filePath("cli.pdf");
  QProcess p;
  // Taken before the start, because the run may cross midnight; the date on the sheet may be that
  // of either side.
  const QDate before = QDate::currentDate();
  p.start(QUORIN_CLI, {"datasheet", "--model", "KV-15", "--graph", "--metric", "--office", "3", "--out", pdf});
  ASSERT_TRUE(p.waitForFinished(120000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const QString text = PdfText(pdf);
  // The program ran in its own process, so the expected texts must come from an office table
  // filled in this one. The number given to --office is used directly as the index here.
  FillBuiltInOffices();
  EXPECT_TRUE(text.contains(Shared.Offices[3][1])) << text.toStdString();
  EXPECT_TRUE(text.contains("Gas Booster Data sheet"));
  EXPECT_TRUE(HoldsShortDate(text, before) || HoldsShortDate(text, QDate::currentDate())) << text.toStdString();
  EXPECT_TRUE(text.contains("Please contact " + Shared.Offices[3][1] + " if you require assistance."));
  EXPECT_TRUE(text.contains(Shared.Offices[3][6]));
  EXPECT_TRUE(text.contains(Shared.Offices[3][7]));
}

// The sheet is dated today in the system's short date format, whichever the system is.
TEST_F(DataSheetTest, CommandLineDatesTheSheetInTheSystemsShortFormat) {
  // Pairs a locale with a hand-written format, so the expected text does not come from the same
  // locale data as the printed one. For 5 March 2026 the two give 05.03.26 and 3/5/26.
  struct Case {
    const char* Locale;
    QString (*Format)(const QDate&);
  };
  const Case cases[] = {
      {"de_DE.UTF-8",  // dd.MM.yy
       [](const QDate& d) { return QString::asprintf("%02d.%02d.%02d", d.day(), d.month(), d.year() % 100); }},
      {"en_US.UTF-8",  // M/d/yy
       [](const QDate& d) { return QString::asprintf("%d/%d/%02d", d.month(), d.day(), d.year() % 100); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Locale);
    const QString pdf = dir.filePath(QString::fromLatin1(c.Locale) + ".pdf");
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL takes precedence over the other locale variables. It is set for the child process
    // only, so the test's own locale stays as it was.
    environment.insert("LC_ALL", c.Locale);
    p.setProcessEnvironment(environment);
    const QDate before = QDate::currentDate();
    p.start(QUORIN_CLI, {"datasheet", "--model", "1", "--drawing", "--out", pdf});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(c.Format(before)) || text.contains(c.Format(QDate::currentDate()))) << text.toStdString();
  }
}

// An office file written on a Windows desktop: curly apostrophe, en dash and euro
// sign come from its code page, not Latin-1, and reach the printed page.
TEST_F(DataSheetTest, OfficeLinesFromAWindowsFilePrintAsWritten) {
  QFile file(dir.filePath("QuorinGasBoosterAddresses.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "[Ireland]\r\nO\x92"
      "Brien Pneumatics \x96 Cork \x80\r\n1 Quay\r\n\r\n\r\n\r\n"
      "Tel: 021 \x81 555\r\nFax: none\r\n");
  file.close();
  // The temporary folder stands in as the program's folder only while the office file is read.
  platform::SetExecutableDir(dir.path());
  LoadOfficeFile();
  platform::SetExecutableDir(QString());
  ASSERT_EQ(Shared.OfficeIndex, 0);

  platform::Printer printer;
  const QString pdf = dir.filePath("ansi.pdf");
  printer.SetPdfOutput(pdf);
  ASSERT_TRUE(PrintDataSheet(printer, picture, SelectedOffice(), "15/12/2026"));
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QString::fromUtf8("O’Brien Pneumatics – Cork €"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8("Please contact O’Brien Pneumatics – Cork € if you require assistance.")))
      << text.toStdString();
  // The undefined byte shows as a replacement mark rather than vanishing.
  EXPECT_TRUE(text.contains(QString::fromUtf8("Tel: 021 \uFFFD 555"))) << text.toStdString();
}

struct CliCase {
  QStringList Args;
  // Bad arguments end with 2; a correct command whose output cannot be written ends with 1.
  int Code;
  QString Error;  // part of the message on stderr
};

TEST_F(DataSheetTest, CommandLineRefusesBadArguments) {
  const QString pdf = dir.filePath("bad.pdf");
  // Each row is wrong in one respect, and its Error text names the option or value at fault, so a
  // refusal for some other reason does not pass. The choice of --graph or --drawing is tried both
  // missing and doubled.
  const CliCase cases[] = {
      {{"datasheet", "--graph", "--out", pdf}, 2, "--model"},
      {{"datasheet", "--model", "45", "--graph", "--out", pdf}, 2, "45"},
      {{"datasheet", "--model", "1", "--out", pdf}, 2, "--graph"},
      {{"datasheet", "--model", "1", "--graph", "--drawing", "--out", pdf}, 2, "--graph"},
      {{"datasheet", "--model", "1", "--graph", "--inches", "--out", pdf}, 2, "--inches"},
      {{"datasheet", "--model", "1", "--drawing", "--metric", "--out", pdf}, 2, "--metric"},
      {{"datasheet", "--model", "1", "--graph", "--air", "ninety", "--out", pdf}, 2, "ninety"},
      {{"datasheet", "--model", "1", "--graph", "--gas", "Neon", "--out", pdf}, 2, "Neon"},
      {{"datasheet", "--model", "1", "--graph", "--office", "12", "--out", pdf}, 2, "12"},
      {{"datasheet", "--model", "1", "--graph"}, 2, "--out"},
      {{"datasheet", "--model", "1", "--graph", "--out", dir.filePath("no/such/dir/x.pdf")}, 1, "x.pdf"},
  };
  for (const CliCase& c : cases) {
    QProcess p;
    p.start(QUORIN_CLI, c.Args);
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), c.Code) << c.Args.join(' ').toStdString() << "\n" << err.toStdString();
    EXPECT_TRUE(err.contains(c.Error)) << c.Args.join(' ').toStdString() << "\n" << err.toStdString();
  }
  // Checked once after the loop, since the rows that name a usable output share this path: a file
  // left by one of them fails here.
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
