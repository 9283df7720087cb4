/*
 * Decodes one byte at a time into one UTF-16 unit, looking up only 0x80..0x9F in a table and
 * passing other values through.
 */
#include "platform/windows_ansi.h"

#include <array>

namespace platform {

namespace {

constexpr char16_t kUndefined = 0xFFFD;

// 0x80..0x9F; every other byte is the Latin-1 character of the same value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC,     kUndefined, 0x201A, 0x0192, 0x201E, 0x2026,     0x2020, 0x2021,      // 80..87
    0x02C6,     0x2030,     0x0160, 0x2039, 0x0152, kUndefined, 0x017D, kUndefined,  // 88..8F
    kUndefined, 0x2018,     0x2019, 0x201C, 0x201D, 0x2022,     0x2013, 0x2014,      // 90..97
    0x02DC,     0x2122,     0x0161, 0x203A, 0x0153, kUndefined, 0x017E, 0x0178,      // 98..9F
};

}  // namespace

QString FromWindowsAnsi(const QByteArray& bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char c : bytes) {
    // Plain char may be signed, which would make 0x85 negative; as unsigned it is 133 and reads
    // entry 5 of the table.
    const auto byte = static_cast<unsigned char>(c);
    *out++ = QChar(byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char16_t{byte});
  }
  return text;
}

}  // namespace platform
