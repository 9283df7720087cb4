/*
 * Runs the drawing command through RunCli and judges it by its exit code, its two output streams
 * and the picture file. A picture is read back from a temporary folder, the text list is parsed as
 * JSON, and bad arguments must give an error message and no output. The codes tell apart success
 * (0), refused arguments (2) and a file that cannot be written (1).
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "tests/support/run_cli.h"

TEST(DrawingCommand, WritesTheSixHundredNineteenByFourSixtyOnePicture) {
  QTemporaryDir dir;
  const QString file = dir.filePath("kv15.png");
  const RunResult r = RunCli({"drawing", "--model", "KV-15", "--out", file});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  // A missing or unreadable file gives a null image of size 0 by 0, so the size check catches it.
  const QImage image(file);
  EXPECT_EQ(image.size(), QSize(619, 461));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
}

TEST(DrawingCommand, TextsListEveryTextWithPositionSizeFontAndBackground) {
  const RunResult r = RunCli({"drawing", "--model", "7", "--inches", "--texts"});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  const QJsonArray texts = QJsonDocument::fromJson(r.Out).array();
  ASSERT_FALSE(texts.isEmpty());
  const QJsonObject title = texts.last().toObject();
  EXPECT_EQ(title["text"].toString(), "KV-303");
  EXPECT_EQ(title["x"].toInt(), 500);
  EXPECT_EQ(title["y"].toInt(), 430);
  EXPECT_GT(title["width"].toInt(), 0);
  EXPECT_GT(title["height"].toInt(), 0);
  const QJsonObject font = title["font"].toObject();
  EXPECT_EQ(font["size"].toInt(), 12);
  EXPECT_TRUE(font["bold"].toBool());
  EXPECT_TRUE(font["underline"].toBool());
  EXPECT_EQ(font["color"].toString(), "#0000ff");
  EXPECT_EQ(font["name"].toString().toLower(), "arial");
  // Null is allowed, but a key left out would be undefined, which passes neither test.
  EXPECT_TRUE(title["background"].isString() || title["background"].isNull());
  for (const QJsonValue& v : texts) EXPECT_EQ(v.toObject().keys().size(), 7);
}

TEST(DrawingCommand, RefusesBadModelsAndMissingOutputs) {
  struct Case {
    QStringList Args;
    int Code;
  };
  // An empty --out= is refused like an absent one, whereas a path in a folder that does not exist
  // passes as an argument and fails with 1 on writing.
  const Case cases[] = {{{"drawing", "--model", "45", "--texts"}, 2},
                        {{"drawing", "--model", "KV-99", "--texts"}, 2},
                        {{"drawing", "--texts"}, 2},
                        {{"drawing", "--model", "1"}, 2},
                        {{"drawing", "--model", "1", "--out="}, 2},
                        {{"drawing", "--model", "1", "--metric", "--texts"}, 2},
                        {{"drawing", "--model", "1", "--out", "/nonexistent-folder/x.png"}, 1}};
  for (const Case& c : cases) {
    const RunResult r = RunCli(c.Args);
    EXPECT_EQ(r.Code, c.Code) << c.Args.join(' ').toStdString();
    EXPECT_FALSE(r.Err.isEmpty());
    EXPECT_TRUE(r.Out.isEmpty());
  }
  const RunResult help = RunCli({"drawing", "--help"});
  EXPECT_EQ(help.Code, 0);
  EXPECT_TRUE(help.Out.contains("--inches"));
}
