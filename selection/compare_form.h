#pragma once
// Two to four listed models compared: one performance graph at the duty's
// pressures with each model's curve and operating point in its own colour, the
// duty marked, and below it their figures and margins side by side, each column
// headed in its model's colour; the recommended model starred.
#include <QDialog>
#include <vector>

#include "graphs/picture_bytes.h"
#include "selection/advice_texts.h"

class PictureView;
class QLabel;
class QPushButton;

inline const QString kCompareCaption = QStringLiteral("Quorin Air Driven Gas Boosters  -  Compare Models");
inline constexpr int kCompareFormWidth = 792;
inline constexpr int kCompareFormHeight = 640;

class TCompareForm : public QDialog {
  Q_OBJECT

 public:
  explicit TCompareForm(QWidget* parent = nullptr);

  // Shows the listed models of a comparison (CompareListed) of `outcome`.
  void ShowComparison(const SearchOutcome& outcome, const Comparison& comparison);

  void flipUnitsBitBtnClick();
  void CopyToClipboardBitBtnClick();

  // The figures' table: its column headings (the models) and one row of texts per figure.
  QStringList ColumnTitles() const;
  std::vector<QStringList> Rows() const;

  platform::Picture GraphImage;
  PictureRepaint GraphRepaint;
  PictureView* GraphView;
  QLabel* NoteLabel;
  QPushButton* CopyToClipboardBitBtn;
  QPushButton* flipUnitsBitBtn;
  QPushButton* OkBitBtn;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Paint();
  void FillTable();

  SearchOutcome outcome_;
  Comparison comparison_;
  bool metric_ = false;
  std::vector<QLabel*> cells_;  // the table, made again with each comparison
  QStringList titles_;
  std::vector<QStringList> rows_;
};
