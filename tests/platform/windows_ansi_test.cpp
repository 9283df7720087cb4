/*
 * Checks the decoding of Windows ANSI bytes to Unicode text, above all the range 0x80 to 0x9F,
 * where it differs from Latin-1.
 */
#include <gtest/gtest.h>

#include "platform/windows_ansi.h"

namespace {

TEST(WindowsAnsi, DecodesThePrintableCharactersLatinOneLacks) {
  struct Case {
    QByteArray Bytes;
    QString Text;
  };
  const Case cases[] = {
      {"O\x92" "Brien Pneumatics \x96 Cork \x80", QString::fromUtf8("O’Brien Pneumatics – Cork €")},
      {"\x93quoted\x94 \x85 \x99 \x8a\x9a\x8c\x9c\x8e\x9e\x9f", QString::fromUtf8("“quoted” … ™ ŠšŒœŽžŸ")},
      {"Z\xfcrich \xa9 \xa0\xff", QString::fromUtf8("Zürich © \u00a0ÿ")},  // Latin-1 above 0x9F as it is
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::FromWindowsAnsi(c.Bytes), c.Text) << c.Bytes.toHex().toStdString();
}

TEST(WindowsAnsi, UndefinedBytesNeitherVanishNorBecomeControlCodes) {
  // The literal is split because a hex escape takes in all hex digits that follow: "\x81b" would
  // be read as one oversized character.
  const QString text = platform::FromWindowsAnsi("a\x81" "b\x8d" "c\x8f" "d\x90" "e\x9d" "f");
  EXPECT_EQ(text, QString::fromUtf8("a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFDf"));
}

}  // namespace
