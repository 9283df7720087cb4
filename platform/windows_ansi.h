#pragma once
// Text files written on Windows desktops in the ANSI code page (1252): Latin-1
// plus 27 printable characters (curly quotes, dashes, the euro sign...) in
// 0x80..0x9F, where Latin-1 has invisible control codes.
#include <QByteArray>
#include <QString>

namespace platform {

// Decodes code page 1252. The five bytes it leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become U+FFFD, so they neither vanish nor reach a page as control codes.
QString FromWindowsAnsi(const QByteArray& bytes);

}  // namespace platform
