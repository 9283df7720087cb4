/*
 * Checks the entry and number helpers by calling them directly and comparing the results with
 * literals. ValidateNumber hands back its verdict, the number and the tidied text through
 * reference arguments, while its beeps and messages are caught by the ScopedRecordingDialogs that
 * a test opens before the call. The run of empty entries is counted in Shared.EmptyEntryCount,
 * which outlives a call, so tests that rely on it set it first. FormatFixed depends in the same
 * way on a decimal separator kept between calls.
 */
#include <gtest/gtest.h>

#include "catalogue/numeric_entry.h"
#include "catalogue/shared_state.h"
#include "platform/numbers.h"
#include "tests/support/recording_dialogs.h"

TEST(TrimTrailingSpaces, RemovesOnlyTrailingBlanks) {
  QString a = "  -15   ", b = "   ", c;
  TrimTrailingSpaces(a);
  TrimTrailingSpaces(b);
  TrimTrailingSpaces(c);
  EXPECT_EQ(a, "  -15");
  EXPECT_EQ(b, "");
  EXPECT_EQ(c, "");
}

TEST(ValidateNumber, ChecksTypedTexts) {
  struct Case {
    QString text;
    bool valid;
    double value;
    QString textAfter;
    QString message;  // empty: none
  };
  const Case cases[] = {
      {"  12.5  ", true, 12.5, "12.5", ""},
      {"-3", false, 0, "-3", "-3 is not valid value"},
      {"+3", true, 3, "+3", ""},
      {"1e3", true, 1000, "1e3", ""},
      {"12,5", false, 0, "12,5", "12,5 is not valid value"},
      {"100 psi", false, 0, "100 psi", "100 psi is not valid value"},
      {"-0", false, 0, "-0", "-0 is not valid value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    ScopedRecordingDialogs dialogs;
    // A count other than zero shows below that refused texts reset it just as accepted ones do.
    Shared.EmptyEntryCount = 2;
    QString text = c.text;
    // Starting from the opposite of the expected verdict makes a call that leaves valid untouched
    // fail.
    bool valid = !c.valid;
    double value = -1;
    ValidateNumber(text, valid, true, value);
    EXPECT_EQ(valid, c.valid);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(text, c.textAfter);
    EXPECT_EQ(dialogs->Beeps, c.valid ? 0 : 1);
    EXPECT_EQ(dialogs->Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    EXPECT_EQ(Shared.EmptyEntryCount, 0);  // every non-empty check restarts the empty cycle
  }
}

TEST(ValidateNumber, RefusalWithoutReportStillBeeps) {
  ScopedRecordingDialogs dialogs;
  QString text = "abc";
  bool valid = true;
  double value = 5;
  ValidateNumber(text, valid, false, value);
  EXPECT_FALSE(valid);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(dialogs->Beeps, 1);
  EXPECT_TRUE(dialogs->Messages.empty());
}

TEST(ValidateNumber, EmptyEntriesWarnFromTheFourthInARow) {
  ScopedRecordingDialogs dialogs;
  Shared.EmptyEntryCount = 0;
  std::vector<int> messagesAfter;
  for (int i = 0; i < 7; ++i) {
    QString text = i == 2 ? "   " : "";  // blanks only count as empty
    bool valid = true;
    double value = 1;
    ValidateNumber(text, valid, true, value);
    EXPECT_FALSE(valid);
    EXPECT_EQ(value, 0);
    messagesAfter.push_back(static_cast<int>(dialogs->Messages.size()));
  }
  EXPECT_EQ(dialogs->Beeps, 7);
  // Calls one to three only beep, four to six add a message each, and the seventh is silent again
  // because the count starts over after six.
  EXPECT_EQ(messagesAfter, (std::vector<int>{0, 0, 0, 1, 2, 3, 3}));
  EXPECT_EQ(dialogs->Messages[0].Text, "Null is not valid value");
  EXPECT_EQ(dialogs->Messages[0].Kind, platform::MessageKind::Warning);

  // A non-empty check restarts the count: three more empties stay silent.
  QString text = "7";
  bool valid = false;
  double value = 0;
  ValidateNumber(text, valid, true, value);
  for (int i = 0; i < 3; ++i) {
    QString empty;
    ValidateNumber(empty, valid, true, value);
  }
  EXPECT_EQ(dialogs->Messages.size(), 3u);
}

TEST(FormatFixed, RoundsToTheCoarserOfPrecisionAndDecimals) {
  struct Case {
    double value;
    int precision, decimals;
    const char* text;
  };
  // Both limits act together: 1234.567 at precision 4 becomes 1235 and then gets two zero
  // decimals, while 123456.789 has more whole digits than 4 and takes the exponent form. A value
  // that rounds to zero loses its minus sign, as -0.001 does.
  const Case cases[] = {
      {2250 / 14.5, 7, 0, "155"},
      {150 / 14.5, 7, 1, "10.3"},
      {12, 7, 2, "12.00"},
      {0.125, 7, 2, "0.13"},   // halves away from zero
      {2.675, 7, 2, "2.67"},   // the stored double lies below the half
      {-1.5, 7, 0, "-2"},
      {-0.001, 7, 1, "0.0"},
      {1234.567, 4, 2, "1235.00"},  // four significant digits
      {123456.789, 4, 2, "1.235E5"},
      {0.000123456, 3, 6, "0.000123"},
      {9.96, 7, 1, "10.0"},
      {0, 7, 3, "0.000"},
      {123456789, 7, 0, "1.234568E8"},  // integer part longer than the precision
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals), c.text);
  }
}

TEST(FormatFixed, UsesTheSystemDecimalSeparator) {
  platform::SetDecimalSeparator(QLatin1Char(','));
  EXPECT_EQ(FormatFixed(6.2, 7, 1), "6,2");
  // The separator outlasts this test and the other formatting cases expect a point, so it has to
  // be put back.
  platform::SetDecimalSeparator(QLatin1Char('.'));
  EXPECT_EQ(FormatFixed(6.2, 7, 1), "6.2");
}

TEST(ConversionFactors, AreTheFixedValues) {
  EXPECT_DOUBLE_EQ(kLitresPerCubicFoot * kCubicFeetPerLitre, 1.0);
  EXPECT_EQ(kPsiPerBar, 14.50377);
  EXPECT_EQ(kChartPsiPerBar, 14.5);
  EXPECT_EQ(kGraphLitresPerCubicFoot, 28.317);
  EXPECT_EQ(kCubicInchesPerLitre, 61.023378);
}
