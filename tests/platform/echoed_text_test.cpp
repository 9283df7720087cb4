/*
 * Checks how EchoedText shortens long text, with the limit counted in UTF-16 code units and moved
 * back where it would split a surrogate pair.
 */
#include <gtest/gtest.h>

#include "platform/echoed_text.h"

namespace {

TEST(EchoedText, KeepsShortTextsWholeAndCutsLongOnesAfterFortyCharacters) {
  const QString forty(40, QLatin1Char('a'));
  EXPECT_EQ(platform::EchoedText(QString()), QString());
  EXPECT_EQ(platform::EchoedText(forty), forty);
  EXPECT_EQ(platform::EchoedText(forty + "b"), forty + "...");
  EXPECT_EQ(platform::EchoedText(QString(20000, QLatin1Char('c'))), QString(40, QLatin1Char('c')) + "...");
  // A character outside the basic plane is two code units: never shown by half.
  const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
  ASSERT_EQ(clef.size(), 2);
  EXPECT_EQ(platform::EchoedText(QString(39, QLatin1Char('a')) + clef + "tail"), QString(39, QLatin1Char('a')) + "...");
  // 38 letters and the pair make exactly 40 units, so the pair is kept; after 39 letters it would
  // end at 41 and is dropped whole.
  EXPECT_EQ(platform::EchoedText(QString(38, QLatin1Char('a')) + clef + "tail"),
            QString(38, QLatin1Char('a')) + clef + "...");
}

}  // namespace
