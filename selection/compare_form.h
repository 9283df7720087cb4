#pragma once
// Two to four listed models compared: one performance graph at the duty's
// pressures with each model's curve and operating point in its own colour, the
// duty marked, and below it their figures and margins side by side, each column
// headed in its model's colour; the recommended model starred.
#include <vector>

#include "selection/advice_texts.h"
#include "selection/picture_dialog.h"

class QLabel;

inline const QString kCompareCaption = QStringLiteral("Quorin Air Driven Gas Boosters  -  Compare Models");
inline constexpr int kCompareFormWidth = 792;
inline constexpr int kCompareFormHeight = 640;

class TCompareForm : public TPictureDialog {
  Q_OBJECT

 public:
  explicit TCompareForm(QWidget* parent = nullptr);

  // Shows the listed models of a comparison (CompareListed) of `outcome`.
  void ShowComparison(const SearchOutcome& outcome, const Comparison& comparison);

  // The figures' table: its column headings (the models) and one row of texts per figure.
  QStringList ColumnTitles() const;
  std::vector<QStringList> Rows() const;

  QLabel* NoteLabel;

 protected:
  void Paint() override;

 private:
  void FillTable();

  SearchOutcome outcome_;
  Comparison comparison_;
  std::vector<QLabel*> cells_;  // the table, made again with each comparison
  QStringList titles_;
  std::vector<QStringList> rows_;
};
