/*
 * Chains calls that build one object and compares the exact text, including spacing, key order and
 * escaped quotes.
 */
#include "platform/json_writer.h"

#include <gtest/gtest.h>

using platform::JsonWriter;

TEST(JsonWriter, WritesShortestRoundTripNumbersInOrder) {
  JsonWriter w;
  w.BeginObject().Field("b", 0.1).Field("a", 1e300).Field("s", QString("x\"y")).Key("n").Null().EndObject();
  EXPECT_EQ(w.Text(), R"({"b": 0.1, "a": 1e+300, "s": "x\"y", "n": null})");
}
