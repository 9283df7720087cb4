/*
 * Builds JSON text by appending to out_ as the calls come in. Keys, values and opening brackets
 * first go through Separate, which decides on a comma from what earlier calls left: one flag in
 * first_ per open container, and afterKey_. Callers must pair every Begin with its End, because
 * the End pops that flag.
 */
#include "platform/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform {

void JsonWriter::Separate() {
  // A value after its key takes no comma, as Key has already separated the pair: in {"a": 1, "b":
  // 2} the comma comes from the second Key.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) out_ += ", ";
    first_.back() = false;
  }
}

JsonWriter& JsonWriter::BeginObject() {
  Separate();
  out_ += '{';
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  out_ += '}';
  first_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  Separate();
  out_ += '[';
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  out_ += ']';
  first_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::Key(const QString& key) {
  Separate();
  out_ += Quote(key) + ": ";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::Value(double value) {
  Separate();
  out_ += Number(value);
  return *this;
}

JsonWriter& JsonWriter::Value(int value) {
  Separate();
  out_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Value(bool value) {
  Separate();
  out_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Value(const QString& value) {
  Separate();
  out_ += Quote(value);
  return *this;
}

JsonWriter& JsonWriter::Null() {
  Separate();
  out_ += "null";
  return *this;
}

std::string JsonWriter::Number(double value) {
  if (!std::isfinite(value)) return "null";  // JSON has no infinities
  char buffer[32];
  // The shortest form of a double takes at most 24 characters, so the buffer always suffices.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string JsonWriter::Quote(const QString& text) {
  std::string out = "\"";
  for (const char c : text.toStdString()) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there
        // and be escaped instead of copied.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

}  // namespace platform
