#pragma once
// A rejected text as a message quotes it back. Options and entries can be of any
// length from a script or a request; the message stays readable whatever came in.
#include <QString>

namespace platform {

// The most characters of a rejected text a message shows.
constexpr qsizetype kEchoedTextLength = 40;

// `text` whole when it has at most kEchoedTextLength characters, else its first
// characters (never half of a character pair) followed by "...".
QString EchoedText(const QString& text);

}  // namespace platform
