/*
 * Walks the result's warnings in order and does nothing when there are none.
 */
#include "graphs/graph_warnings.h"

#include "platform/dialogs.h"

void ShowGraphWarnings(const GraphResult& result) {
  for (const QString& warning : result.Warnings())
    platform::AppDialogs().BeepAndMessage(platform::MessageKind::Warning, warning, platform::MessageButtons::Ok);
}
