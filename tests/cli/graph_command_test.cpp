// quorin-booster graph, run as a user would: the picture, the warnings the
// screen would show, the unit systems and the texts record.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "tests/support/run_cli.h"

namespace {

QJsonArray Texts(const RunResult& r) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(r.Out, &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << r.Out.toStdString();
  return doc.array();
}

QStringList TextsOf(const QJsonArray& texts) {
  QStringList list;
  for (const QJsonValue& v : texts) list << v.toObject()["text"].toString();
  return list;
}

// The axes' origin and a point on the outlet axis line, which the graph draws
// after its legend.
constexpr int kY0 = 376;
const QPoint kOnOutletAxis(300, kY0);

// Below 60 psig of air the 8KVT-30/150 is refused after its legend: the
// warning goes to standard error and the picture is written as the screen leaves it.
TEST(GraphCommand, LowAirRefusalWarnsAndStillWritesThePicture) {
  QTemporaryDir dir;
  const QString refused = dir.filePath("refused.png");
  const RunResult r = RunCli({"graph", "--model", "8KVT-30/150", "--air", "59", "--out", refused});
  EXPECT_EQ(r.Code, 0);
  EXPECT_EQ(r.Err, "Air drive pressure to low\nfor 8KVT-30/150 model\n");
  EXPECT_TRUE(r.Out.isEmpty());
  const QImage picture(refused);
  ASSERT_EQ(picture.size(), QSize(619, 461));
  EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::black));           // the frame
  EXPECT_EQ(picture.pixelColor(kOnOutletAxis), QColor(Qt::white));  // no axes

  const RunResult texts = RunCli({"graph", "--model", "40", "--air", "59", "--texts"});
  EXPECT_EQ(texts.Code, 0);
  const QStringList drawn = TextsOf(Texts(texts));
  ASSERT_FALSE(drawn.isEmpty());
  EXPECT_EQ(drawn.back(), "= Air consumption  Scfm");
  EXPECT_FALSE(drawn.join('|').contains("Air drive pressure"));

  // At 60 psig the same model is drawn, without a word.
  const QString drawnFile = dir.filePath("drawn.png");
  const RunResult atSixty = RunCli({"graph", "--model", "40", "--air", "60", "--out", drawnFile});
  EXPECT_EQ(atSixty.Code, 0);
  EXPECT_TRUE(atSixty.Err.isEmpty()) << atSixty.Err.toStdString();
  EXPECT_EQ(QImage(drawnFile).pixelColor(kOnOutletAxis), QColor(Qt::black));
}

// An air setting above the model's maximum is drawn at the maximum with the screen's warning.
TEST(GraphCommand, AirAboveTheMaximumWarnsAndDrawsAtTheMaximum) {
  QTemporaryDir dir;
  const QString file = dir.filePath("clamped.png");
  const RunResult r = RunCli({"graph", "--model", "KV-233", "--air", "150", "--out", file, "--texts"});
  EXPECT_EQ(r.Code, 0);
  EXPECT_EQ(r.Err, "Air drive pressure is too high!\nReset to maximum air drive pressure\n");
  EXPECT_TRUE(TextsOf(Texts(r)).contains("Air drive pressure  130 Psig"));
  const QImage picture(file);
  ASSERT_EQ(picture.size(), QSize(619, 461));
  EXPECT_EQ(picture.pixelColor(kOnOutletAxis), QColor(Qt::black));
}

// --air stays in psig with --metric; the air text divides by 14.5 (124 psig is
// 8.55 barg, 8.549 with the exact factor); the curves are labelled in bar.
TEST(GraphCommand, MetricDrawsBarAndLitresWithTheAirSettingInPsig) {
  const RunResult r = RunCli({"graph", "--model", "1", "--metric", "--air", "124", "--gas", "CO2", "--texts"});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  EXPECT_TRUE(r.Err.isEmpty()) << r.Err.toStdString();
  const QStringList drawn = TextsOf(Texts(r));
  for (const char* text : {"Outlet pressure   bar", "nl / min", "= Inlet gas supply  Barg",
                           "= Air consumption  Nm3 / min", "Air drive pressure  8.6 barg", "48.3", "40.0", "30.0",
                           "20.0", "10.0", "CO 2 - Compressibility correction included"})
    EXPECT_TRUE(drawn.contains(text)) << text;
  EXPECT_FALSE(drawn.contains("scfm"));
  EXPECT_FALSE(drawn.contains("Outlet pressure   psi"));
}

// Every text with its canvas position, measured size, font and background.
TEST(GraphCommand, TextsRecordEveryFieldOfEveryText) {
  const RunResult r = RunCli({"graph", "--model", "KV-15", "--texts"});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  const QJsonArray texts = Texts(r);
  ASSERT_GT(texts.size(), 20);
  const QStringList keys = {"background", "font", "height", "text", "width", "x", "y"};
  const QStringList fontKeys = {"bold", "color", "name", "size", "underline"};
  for (const QJsonValue& v : texts) {
    const QJsonObject o = v.toObject();
    EXPECT_EQ(o.keys(), keys) << o["text"].toString().toStdString();
    EXPECT_EQ(o["font"].toObject().keys(), fontKeys);
  }
  struct Expected {
    const char* Text;
    int X, Y, Size;
    bool Bold, Underline;
    const char* Colour;
    const char* Background;  // nullptr: drawn transparently
  };
  // The first texts in drawing order: titles, notes and legend of the KV-15 at 90 psig.
  const Expected expected[] = {
      {"Outlet pressure   psi", 60, 398, 12, true, true, "#0000ff", "#ffffff"},
      {"Gas Flow", 10, 14, 12, true, true, "#0000ff", "#ffffff"},
      {"scfm", 10, 34, 12, true, true, "#0000ff", "#ffffff"},
      {"KV-15 ", 450, 430, 12, true, true, "#0000ff", "#ffffff"},
      {"Performance prediction and curves are for guidance only.", 60, 419, 10, false, false, "#0000ff", nullptr},
      {"Should certified performance be required please contact factory.", 60, 434, 10, false, false, "#0000ff",
       nullptr},
  };
  int height12 = 0, height10 = 0;
  for (size_t i = 0; i < std::size(expected); ++i) {
    const Expected& e = expected[i];
    const QJsonObject o = texts[static_cast<int>(i)].toObject();
    const QJsonObject font = o["font"].toObject();
    SCOPED_TRACE(e.Text);
    EXPECT_EQ(o["text"].toString(), e.Text);
    EXPECT_EQ(o["x"].toInt(), e.X);
    EXPECT_EQ(o["y"].toInt(), e.Y);
    EXPECT_GT(o["width"].toInt(), 0);
    EXPECT_EQ(font["name"].toString(), "Arial");
    EXPECT_EQ(font["size"].toInt(), e.Size);
    EXPECT_EQ(font["bold"].toBool(), e.Bold);
    EXPECT_EQ(font["underline"].toBool(), e.Underline);
    EXPECT_EQ(font["color"].toString(), e.Colour);
    if (e.Background) {
      EXPECT_EQ(o["background"].toString(), e.Background);
    } else {
      EXPECT_TRUE(o["background"].isNull());
    }
    // The height depends on the font alone.
    int& height = e.Size == 12 ? height12 : height10;
    if (height == 0) height = o["height"].toInt();
    EXPECT_EQ(o["height"].toInt(), height);
  }
  EXPECT_GT(height12, height10);
  EXPECT_GT(height10, 0);
  // A longer text of the same font is wider.
  EXPECT_GT(texts[5].toObject()["width"].toInt(), texts[4].toObject()["width"].toInt());
}

// An output named .svg is the same picture as a vector: its size, and every text the graph draws.
TEST(GraphCommand, AnSvgOutputHoldsThePicturesTextsAtItsSize) {
  QTemporaryDir dir;
  for (const QStringList& picture : {QStringList{"graph", "--model", "KV-233", "--air", "100", "--metric"},
                                     QStringList{"drawing", "--model", "8KVT-30/150", "--inches"}}) {
    const QString svg = dir.filePath(picture.front() + ".svg");
    const RunResult r = RunCli(picture + QStringList{"--out", svg});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList texts;
    QString width, height;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == QLatin1String("svg") && width.isEmpty()) {
        width = xml.attributes().value("width").toString();
        height = xml.attributes().value("height").toString();
      }
      if (xml.name() == QLatin1String("text")) texts << xml.readElementText();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(width, "619");
    EXPECT_EQ(height, "461");
    QStringList drawn = TextsOf(Texts(RunCli(picture + QStringList{"--texts"})));
    drawn.removeAll(QString());
    EXPECT_EQ(texts, drawn);
  }
}

}  // namespace
