#pragma once
// A printer page without margins, as a test lays out its printouts on round numbers.
#include <QPageLayout>
#include <QPageSize>

#include "platform/printer.h"

// The whole page is `w` x `h` inches: 600 pixels an inch.
inline void SetFullPage(platform::Printer& printer, double w, double h) {
  QPageLayout layout(QPageSize(QSizeF(w, h), QPageSize::Inch), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
  layout.setMode(QPageLayout::FullPageMode);
  printer.SetPageLayout(layout);
}
