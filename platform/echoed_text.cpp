#include "platform/echoed_text.h"

namespace platform {

QString EchoedText(const QString& text) {
  if (text.size() <= kEchoedTextLength) return text;
  qsizetype keep = kEchoedTextLength;
  if (text.at(keep - 1).isHighSurrogate()) --keep;  // its low half would be cut off
  return text.left(keep) + QStringLiteral("...");
}

}  // namespace platform
