/*
 * Turns the list of drawn texts into one JSON array, an object per text in the order given, with
 * the font nested inside; an empty list gives an empty array.
 */
#include "cli/text_records_json.h"

#include "platform/json_writer.h"

std::string TextRecordsJson(const std::vector<platform::TextRecord>& texts) {
  platform::JsonWriter json;
  json.BeginArray();
  for (const platform::TextRecord& t : texts) {
    json.BeginObject()
        .Field("text", t.Text)
        .Field("x", t.X)
        .Field("y", t.Y)
        .Field("width", t.Width)
        .Field("height", t.Height)
        .Key("font")
        .BeginObject()
        .Field("name", t.TextFont.Name)
        .Field("size", t.TextFont.Size)
        .Field("bold", t.TextFont.Bold)
        .Field("underline", t.TextFont.Underline)
        .Field("color", platform::ColorName(t.TextFont.Color))
        .EndObject()
        .Key("background");
    // The key is already written, so a value must follow: null stands for no background.
    if (t.Background)
      json.Value(platform::ColorName(*t.Background));
    else
      json.Null();
    json.EndObject();
  }
  json.EndArray();
  return json.Text();
}
