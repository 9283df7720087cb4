#pragma once
// The arrangements of two or more boosters for the selection screen's duty, in
// the screen's units: each in words with its flow or time, its drive air and its
// interstage pressure; the picked one's stages below; the graph of each stage
// with its operating point (as the Selected Model display paints a model's
// graph, at the stage's own inlet and outlet); and its report, through an action
// the report area above this screen sets.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "selection/arrangements.h"
#include "selection/picture_dialog.h"
#include "selection/selection_search.h"

class QLabel;
class QPushButton;
class QSpinBox;
class TTabListBox;

inline const QString kArrangementsCaption = QStringLiteral("Quorin Air Driven Gas Boosters  -  Arrangements");
inline const QString kStageGraphCaption = QStringLiteral("Quorin Air Driven Gas Boosters  -  Arrangement Stage");
inline const QString kNoArrangementPicked = QStringLiteral("No arrangement selected...");

// One stage's performance graph with its operating point; Copy and Flip Units as
// on the Selected Model display, and a button per stage of a series.
class TStageGraphForm : public TPictureDialog {
  Q_OBJECT

 public:
  explicit TStageGraphForm(QWidget* parent = nullptr);

  // Shows stage `stage` of the arrangement, in bar and l/min when `metric`.
  void ShowStage(const SelectionDuty& duty, const Arrangement& arrangement, size_t stage, bool metric);
  size_t Stage() const { return stage_; }

  void StageBitBtnClick(size_t stage);

  QLabel* StageLabel;
  std::array<QPushButton*, 2> StageBitBtns{};

 protected:
  void Paint() override;

 private:
  SelectionDuty duty_;
  Arrangement arrangement_;
  size_t stage_ = 0;
};

class TArrangementsForm : public QDialog {
  Q_OBJECT

 public:
  explicit TArrangementsForm(QWidget* parent = nullptr);
  ~TArrangementsForm() override;

  // Lists the arrangements of a search that reached its models (its duty as the
  // search read it and, for vessel types, its steps), with the entries as typed
  // for the report; the first arrangement picked.
  void ShowArrangements(const SearchOutcome& outcome, const std::array<QString, kSelectionEntryCount>& entryTexts);
  const ArrangementList& Arrangements() const { return list_; }
  // The picked arrangement's place in the list; none when nothing is listed.
  std::optional<size_t> PickedArrangement() const;

  // What "Report..." does with the picked arrangement: set by the report area above
  // this screen, which opens its dialog over `parent`. `number` is its place in the
  // list from 1, as `select --arrangements --max-units N --report FILE --arrangement K`
  // counts them with N the dialog's "Most units". Without an action the button does
  // not show.
  using ReportAction =
      std::function<void(const SearchOutcome& outcome, const std::array<QString, kSelectionEntryCount>& entryTexts,
                         const Arrangement& arrangement, int number, QWidget* parent)>;
  void SetReportAction(ReportAction action);

  // Handlers.
  void ArrangementsListBoxClick();
  void MaxUnitsSpinBoxChange();
  // The picked stage's graph (the first stage when none is picked).
  void ShowGraphBitBtnClick();
  void ReportBitBtnClick();

  TStageGraphForm& StageGraph();

  QLabel* DutyLabel;
  std::vector<QLabel*> Headings;
  TTabListBox* ArrangementsListBox;
  QLabel* StagesLabel;
  TTabListBox* StagesListBox;
  QLabel* NoteLabel;
  QLabel* MaxUnitsLabel;
  QSpinBox* MaxUnitsSpinBox;
  QPushButton* ShowGraphBitBtn;
  QPushButton* ReportBitBtn;
  QPushButton* CloseBitBtn;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ListArrangements();
  void ShowHeadings();
  // The picked arrangement, or a warning that none is.
  std::optional<size_t> PickedOrWarned() const;

  SearchOutcome outcome_;
  std::array<QString, kSelectionEntryCount> entryTexts_{};
  ArrangementList list_;
  ReportAction reportAction_;
  std::unique_ptr<TStageGraphForm> stageGraph_;
};
