#pragma once
// A small JSON writer that keeps keys in the order written and writes every
// double in its shortest form that reads back to the same value.
#include <QString>
#include <string>
#include <vector>

namespace platform {

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(const QString& key);
  JsonWriter& Value(double value);
  JsonWriter& Value(int value);
  JsonWriter& Value(bool value);
  JsonWriter& Value(const QString& value);
  JsonWriter& Null();
  template <typename T>
  JsonWriter& Field(const QString& key, const T& value) { return Key(key).Value(value); }

  const std::string& Text() const { return out_; }

  static std::string Number(double value);
  static std::string Quote(const QString& text);

 private:
  void Separate();
  std::string out_;
  std::vector<bool> first_;  // per open container: no element written yet
  bool afterKey_ = false;
};

}  // namespace platform
