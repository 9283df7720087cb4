/*
 * Shows several models' flow curves in one picture, with a table of their figures underneath.
 * ShowComparison stores the outcome and the comparison and writes the note; Paint then draws the
 * graph and has FillTable rebuild the table. Both take their units from metric_ at that moment, so
 * a repaint after a change of units keeps graph and table in step.
 */
#include "selection/compare_form.h"

#include <QLabel>
#include <QPushButton>

#include "controls/form_style.h"
#include "controls/picture_view.h"

namespace {

// The table starts below the lowest button, which ends at 444 + 25 = 469.
constexpr int kTableTop = 478;
constexpr int kTitleHeight = 22;
constexpr int kRowHeight = 18;
constexpr int kLabelWidth = 180;
constexpr int kTableLeft = 8;
constexpr int kTableWidth = 776;

// Shown explicitly because the table is rebuilt while the dialog may be open, and a child added to
// a visible parent stays hidden otherwise.
QLabel* Cell(QWidget* parent, const QRect& place, const QString& text, const QFont& font, const QColor& face,
             const QColor& ink, Qt::Alignment alignment) {
  QLabel* cell = form_style::BandLabel(parent, QString(), place, text, face, ink, font, alignment);
  cell->show();
  return cell;
}

}  // namespace

TCompareForm::TCompareForm(QWidget* parent)
    : TPictureDialog(QStringLiteral("TCompareForm"), kCompareCaption, kCompareFormWidth, kCompareFormHeight, parent) {
  GraphView->setGeometry(8, 8, kGraphImageWidth, kGraphImageHeight);
  NoteLabel =
      form_style::MakeLabel(this, {636, 8, 148, 360}, QString(), named_colour::Blue, Qt::AlignLeft | Qt::AlignTop);
  NoteLabel->setObjectName(QStringLiteral("NoteLabel"));
  NoteLabel->setFont(form_style::ArialPixels(13));
  NoteLabel->setWordWrap(true);
  CopyToClipboardBitBtn->setGeometry(636, 384, 148, 25);
  flipUnitsBitBtn->setGeometry(636, 414, 148, 25);
  OkBitBtn->setGeometry(636, 444, 148, 25);
}

void TCompareForm::ShowComparison(const SearchOutcome& outcome, const Comparison& comparison) {
  outcome_ = outcome;
  comparison_ = comparison;
  // Each comparison starts in its duty's units, whatever units the previous one was left in.
  metric_ = outcome.Duty.Metric;
  const bool vessel = outcome.Duty.Type != kAppFlow;
  QStringList notes;
  notes << (vessel ? QStringLiteral("Each model's flow at the run's eleven steps, in its colour. The dotted lines "
                                    "mark where the run starts and ends.")
                   : QStringLiteral("Each model's flow at the duty's inlet and air drive, in its colour, up to where "
                                    "it stands still or reaches its maximum outlet. Its dot is its operating point as "
                                    "listed; the cross is the duty."));
  notes << QString() << QStringLiteral("Below: the figures at the duty and the margins side by side.");
  if (!vessel)
    notes << QString()
          << QStringLiteral(
                 "Flow margin: delivered over required, less 1. Drive air at duty: when the model "
                 "delivers just the required flow.");
  notes << QString()
        << QStringLiteral("Cycle share and ratio share: of the model's maximum cycle rate and compression ratio.");
  // The note names no units, so it is set once here and not at each repaint.
  NoteLabel->setText(notes.join(QLatin1Char('\n')));
  Paint();
}

void TCompareForm::Paint() {
  // Works on a copy, so the stored comparison keeps its own units setting.
  CompareGraphSettings settings = comparison_.Graph;
  settings.Metric = metric_;
  PaintedPicture painted = PaintComparePicture(settings);
  ShowPicture(std::move(painted.Raster), std::move(painted.Repaint));
  FillTable();
}

// The cells are made anew at each call, since the number of columns and rows and all the texts may
// differ.
void TCompareForm::FillTable() {
  for (QLabel* cell : cells_) delete cell;
  cells_.clear();
  titles_.clear();
  rows_.clear();
  const size_t n = comparison_.Results.size();
  // Returns only after the old table is cleared, so an empty comparison leaves none behind; it
  // also keeps the division below from dividing by zero.
  if (n == 0) return;
  // Whole pixels: three models get (776 - 180) / 3 = 198 each, leaving 2 unused at the right edge.
  const int columnWidth = (kTableWidth - kLabelWidth) / static_cast<int>(n);
  // The figures take their units from the duty, so a copy carries the units on view and outcome_
  // stays as the search gave it.
  SearchOutcome shown = outcome_;
  shown.Duty.Metric = metric_;
  ComparedTable table = ComparedFigures(shown, comparison_);
  titles_ = std::move(table.Titles);
  rows_ = std::move(table.Rows);

  const QFont bold = form_style::ArialPixels(13, true);
  const QFont plain = form_style::ArialPixels(13);
  cells_.push_back(Cell(this, {kTableLeft, kTableTop, kLabelWidth, kTitleHeight}, QStringLiteral("At the duty"), bold,
                        named_colour::Blue, named_colour::White, Qt::AlignCenter));
  for (size_t k = 0; k < n; ++k)
    cells_.push_back(
        Cell(this, {kTableLeft + kLabelWidth + static_cast<int>(k) * columnWidth, kTableTop, columnWidth, kTitleHeight},
             titles_.value(static_cast<qsizetype>(k)), bold, ComparedColour(k), named_colour::White, Qt::AlignCenter));
  const int bodyTop = kTableTop + kTitleHeight;
  // The white background must be made before the cells that lie on it, because later siblings
  // stack on top. Its extra 4 pixels are a margin of 2 above the first row and 2 below the last:
  // ten rows make 184.
  cells_.push_back(Cell(this, {kTableLeft, bodyTop, kTableWidth, static_cast<int>(rows_.size()) * kRowHeight + 4},
                        QString(), plain, named_colour::White, Qt::black, Qt::AlignLeft));
  for (size_t i = 0; i < rows_.size(); ++i) {
    const int y = bodyTop + 2 + static_cast<int>(i) * kRowHeight;
    // The first entry of a row is its label, so every row needs at least one; model k's figure is
    // at k + 1. A missing figure gives an empty cell, as value() returns an empty string beyond
    // the end.
    cells_.push_back(Cell(this, {kTableLeft + 6, y, kLabelWidth - 6, kRowHeight}, rows_[i].front(), plain, QColor(),
                          Qt::black, Qt::AlignLeft | Qt::AlignVCenter));
    for (size_t k = 0; k < n; ++k)
      cells_.push_back(
          Cell(this, {kTableLeft + kLabelWidth + static_cast<int>(k) * columnWidth, y, columnWidth, kRowHeight},
               rows_[i].value(static_cast<qsizetype>(k) + 1), plain, QColor(), named_colour::Navy, Qt::AlignCenter));
  }
}

// Titles and rows are copies of the table as last filled, in the units it was painted in; both are
// empty when there are no results.
QStringList TCompareForm::ColumnTitles() const { return titles_; }
std::vector<QStringList> TCompareForm::Rows() const { return rows_; }
