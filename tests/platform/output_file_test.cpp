/*
 * Drives the three writers, WritePng, Printer and OutputFile, into a temporary folder and checks
 * what they report and what they leave behind. WritePng returns its error text, empty on success,
 * while the other two return false and keep the text in ErrorString. New content takes over the
 * target's name only once it is complete, so a failed or abandoned write must leave neither a
 * changed target nor a stray file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/output_file.h"
#include "platform/printer.h"
#include "tests/support/failing_output.h"

namespace {

class OutputFileTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.filePath(name); }
  // Hidden and system entries are listed too, so a temporary file left beside the target would
  // show up whatever its name. Folders are not listed.
  QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
  QTemporaryDir dir_;
  QImage image_{QSize(40, 30), QImage::Format_RGB32};
};

TEST_F(OutputFileTest, EveryKindOfOutputReportsAFullDisk) {
  image_.fill(Qt::red);
  ScopedDiskFull full;
  EXPECT_EQ(platform::WritePng(image_, Path("graph.png")), "No space left on device");

  platform::Printer printer;
  printer.SetPdfOutput(Path("sheet.pdf"));
  ASSERT_TRUE(printer.BeginDoc());
  printer.PrinterCanvas().TextOut(100, 100, QStringLiteral("a page"));
  // BeginDoc and the drawing still succeed on the full disk; the failure comes out when the
  // document is finished.
  EXPECT_FALSE(printer.EndDoc());
  EXPECT_EQ(printer.ErrorString(), "No space left on device");

  platform::OutputFile file(Path("index.dat"));
  ASSERT_TRUE(file.Open());
  // The result of write is not looked at, because Commit has to report the failure even when the
  // caller ignored it.
  file.Device().write("12345678901234567890", 20);
  EXPECT_FALSE(file.Commit());
  EXPECT_EQ(file.ErrorString(), "No space left on device");
}

TEST_F(OutputFileTest, ARegularFileIsReplacedWholeOrNotAtAll) {
  image_.fill(Qt::blue);
  QFile old(Path("graph.png"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("the old picture");
  old.close();
  struct stat before {};
  ASSERT_EQ(stat(QFile::encodeName(Path("graph.png")).constData(), &before), 0);

  EXPECT_EQ(platform::WritePng(image_, Path("graph.png")), QString());
  struct stat after {};
  ASSERT_EQ(stat(QFile::encodeName(Path("graph.png")).constData(), &after), 0);
  EXPECT_NE(before.st_ino, after.st_ino);  // a new file renamed into place
  EXPECT_EQ(QImage(Path("graph.png")).pixelColor(5, 5), QColor(Qt::blue));
  EXPECT_EQ(Files(), QStringList{"graph.png"});

  // Abandoned before its commit: the file under the name stays as it was.
  {
    // Leaving this block without Commit destroys the OutputFile, which must discard the
    // half-written data.
    platform::OutputFile file(Path("graph.png"));
    ASSERT_TRUE(file.Open());
    file.Device().write("half a picture");
  }
  EXPECT_EQ(QImage(Path("graph.png")).pixelColor(5, 5), QColor(Qt::blue));
  EXPECT_EQ(Files(), QStringList{"graph.png"});
}

TEST_F(OutputFileTest, AFolderOrAMissingFolderIsRefusedWithItsReason) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("taken"));
  EXPECT_EQ(platform::WritePng(image_, Path("taken")), "it is a folder");
  EXPECT_FALSE(platform::WritePng(image_, Path("no/such/folder/x.png")).isEmpty());
  platform::Printer printer;
  printer.SetPdfOutput(Path("no/such/folder/x.pdf"));
  EXPECT_FALSE(printer.BeginDoc());
  EXPECT_FALSE(printer.ErrorString().isEmpty());
  EXPECT_TRUE(Files().isEmpty());
}

}  // namespace
