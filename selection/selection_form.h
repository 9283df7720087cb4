#pragma once
// The selection screen: the user picks an application type, enters the duty
// in imperial or metric units, picks the gas and the options, lists the
// models that can do it, prints the list and opens the graph or the drawing
// of a listed model. The searches themselves are window-free
// (selection_search.h); this screen reads its edits into a duty and shows
// what the search returns.
#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "controls/form_collaborator.h"
#include "platform/canvas.h"
#include "selection/arrangements_form.h"
#include "selection/duty_format.h"
#include "selection/margins.h"
#include "selection/selection_printout.h"
#include "selection/selection_search.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;
class IntervalTimer;
class ImageControl;
class ReadOnlyMemo;
class TTabListBox;
class TimageDisplayForm;
class TCompareForm;

namespace platform {
class Printer;
}

inline constexpr int kSelectionFormWidth = 792;
inline constexpr int kSelectionFormHeight = 573;
inline const QString kSelectionFormCaption = QStringLiteral("Quorin Air Driven Gas Boosters  -  Selection");
inline const QString kNoPumpSelectedPrint = QStringLiteral("No pump selected");
inline const QString kNoPumpSelectedShow = QStringLiteral("No pump selected...");
// The text a failed printout reports, with the reason when there is one.
inline const QString kSelectionPrintFailed = QStringLiteral("The selection list could not be printed.");
// The file dialogs of saved duties.
inline const QString kSaveDutyTitle = QStringLiteral("Save Duty");
inline const QString kOpenDutyTitle = QStringLiteral("Open Duty");
inline const QString kDutyFileFilter = QStringLiteral("Duties (*.qduty);;All files (*)");
// What the screen says once a duty is saved, with the file's path.
inline const QString kDutySavedTo = QStringLiteral("The duty was saved to:\r%1");
// The short help F1 opens.
extern const QString kSelectionHelp;
// The list's footer when nothing else is to be said there.
inline const QString kSelectionKeysHint =
    QStringLiteral("Ctrl+O opens a saved duty, Ctrl+S saves this one  \u2022  F1: help");

// How the result list is sorted: by one of its five columns, up or down, or as listed.
struct ListSort {
  int Column = -1;  // 0..4; -1: the order the search listed
  bool Descending = false;
  bool operator==(const ListSort&) const = default;
};

// The text an edit shows for a converted value: always a decimal point, as
// entries are typed, with at most 10 significant digits.
QString EntryText(double value, int decimals);

class TgasBoostSelectionForm : public QDialog {
  Q_OBJECT

 public:
  // `display` is the Selected Model display that "Show Graph" and "Show
  // Drawing" open; when not given, the form set's (SetImageDisplaySource), or failing
  // that one of the screen's own.
  explicit TgasBoostSelectionForm(TimageDisplayForm* display = nullptr, QWidget* parent = nullptr);
  ~TgasBoostSelectionForm() override;

  // Handlers.
  void FormCreate();
  void FormShow();
  void systemAImageClick();
  void systemBImageClick();
  void systemCImageClick();
  void systemDImageClick();
  void ApplicationTypeComboBoxClick();
  void GasTypeComboBoxClick();
  void metricImperialUnitsBitBtnClick();
  void pOutletPsiEditChange();
  void disableAirQtyLimitCheckBoxClick();
  void disableFlowrateLimitCheckBoxClick();
  void ListSelectionsBitBtnClick();
  void Timer1Timer();
  void MainMenuBitBtnClick();
  void PrintBitBtnClick();
  // The handler of both ShowDrawingBitBtn and DrawGraphBitBtn, told apart by `sender`.
  void ShowDrawingBitBtnClick(QObject* sender);
  // "Report...": the duty report of the picked model, through the report action.
  void ReportBitBtnClick();
  // Saved duties: Ctrl+S writes the screen's duty to a .qduty file (named after its
  // type, in the last folder used) and says where; Ctrl+O opens one, shows it as
  // typing it would and lists its selections. A file that cannot be read or
  // written is reported, and the screen stays as it was.
  void SaveDutyShortcutActivated();
  void OpenDutyShortcutActivated();
  // The list's advice: Enter or a double click on a line shows its graph, as "Show
  // Graph" does; "Compare..." shows the two to four picked lines on one graph;
  // "Arrangements..." the arrangements of several boosters for the screen's duty
  // (listing it first when the list does not show it); F1 the screen's help.
  void SelectionTabListBoxActivated();
  void CompareBitBtnClick();
  void ArrangementsBitBtnClick();
  void HelpShortcutActivated();
  // Sorting: a column's heading clicked (or Ctrl+1 .. Ctrl+5) sorts the list by it,
  // up, then down, then back to the listed order; another column starts up again.
  // Ctrl+0 and every new listing give the listed order.
  void SortColumnClick(int column);
  void SortList(ListSort sort);
  ListSort Sort() const { return sort_; }
  // The models of the picked result lines, top to bottom.
  std::vector<int> PickedModels() const;
  // The recommended model of the list shown, when it has one.
  const std::optional<Recommendation>& ShownRecommendation() const { return recommendation_; }

  // What "Report..." does on the arrangements dialog (hidden while none is set).
  void SetArrangementReportAction(TArrangementsForm::ReportAction action);
  TArrangementsForm& ArrangementsDialog();
  TCompareForm& CompareDialog();

  // The duty the screen shows: type, units, the type's entries as typed, gas and options,
  // and the offer of the duty last opened.
  TypedDuty ScreenDuty() const;
  // Shows a duty as typing it would (type, units, the type's edits, gas, options), keeps
  // its offer, then lists.
  void ShowDuty(const TypedDuty& duty);
  // The "offer" of the duty last opened (Ctrl+O), which the report dialog starts from.
  const OfferFields& DutyOffer() const { return dutyOffer_; }

  // What "Report..." does with the picked model of the last search: set by the
  // report area above this screen, which opens its dialog.
  using ReportAction = std::function<void(const SearchOutcome& outcome,
                                          const std::array<QString, kSelectionEntryCount>& entryTexts, int model)>;
  void SetReportAction(ReportAction action) { reportAction_ = std::move(action); }
  // The last search as it ended, whose lines the list shows.
  const SearchOutcome& LastOutcome() const { return lastOutcome_; }
  // The model of the picked result line; none when no line or no result line is picked.
  std::optional<int> PickedModel() const;

  // An entry in psig, scfm or ft3; sets Shared.EntryValid. A refused entry is
  // reported (beep, warning) and gets the focus; an edit not showing gives 0
  // and invalid without a word.
  double ReadSelectionEntry(QLineEdit* edit, EntryKind kind);
  // Converts an edit's number to the unit system just switched to.
  void ConvertEntryUnits(QLineEdit* edit, EntryKind kind);
  // The result list's instruction lines.
  void ShowInstructions();
  // Lets the timer hide the searching notice a second from now.
  void StartNoticeTimer();
  // The schematic of the current application type; until the schematic is
  // first shown or read, only noted for then. Painted at the screen's density.
  void DrawSchematic();

  QLineEdit* EntryEdit(SelectionEntry entry) const;
  QLabel* EntryLabel(SelectionEntry entry) const;
  // The report "Print List" prints: the duty as the screen shows it and the list.
  SelectionReport Report() const;

  TimageDisplayForm& ImageDisplay();
  void SetImageDisplaySource(std::function<TimageDisplayForm*()> source) { display_.SetSource(std::move(source)); }
  // The printer the print dialog sets up; kept, so the choice stays for the run.
  platform::Printer& PrintDialog1();

  // The schematic and the pictures it is drawn from (loaded for the first schematic drawn).
  ImageControl* SelectionLayoutImage;
  QImage KV256colImage;
  QImage GasPipeImage;
  QImage RedArrowImage;
  QImage BlueArrowImage;
  QImage OutCylinderImage;
  QImage InCylinderImage;
  QImage downPipeTopImage;
  QImage downPipeBtmImage;
  QImage AirPipeHorzImage;
  // Scratch canvas whose font measures result fields.
  platform::Picture fontSizeImage;

  // The application type pictures: plain for the chosen type, "x" for the others.
  ImageControl* systemAImage;
  ImageControl* systemAxImage;
  ImageControl* systemBImage;
  ImageControl* systemBxImage;
  ImageControl* systemCImage;
  ImageControl* systemCxImage;
  ImageControl* systemDImage;
  ImageControl* systemDxImage;
  QComboBox* ApplicationTypeComboBox;

  QLineEdit* pAirDrivePsiEdit;
  QLineEdit* qAirScfmEdit;
  QLineEdit* pSupplyPsiEdit;
  QLineEdit* InStartPsiEdit;
  QLineEdit* InMinimumPsiEdit;
  QLineEdit* InCapacityFt3Edit;
  QLineEdit* pOutletPsiEdit;
  QLineEdit* FlowrateReqdScfmEdit;
  QLineEdit* OutStartPsiEdit;
  QLineEdit* OutFinalPsiEdit;
  QLineEdit* OutCapacityFt3Edit;
  QLabel* AirDrivePsigLabel;
  QLabel* AirDriveFlowScfmLabel;
  QLabel* GasInletPsigLabel;
  QLabel* InStartPsigLabel;
  QLabel* InMinimumPsigLabel;
  QLabel* InCapacityFt3Label;
  QLabel* OutletPsigLabel;
  QLabel* FlowRateScfmLabel;
  QLabel* OutStartPsigLabel;
  QLabel* OutFinalPsigLabel;
  QLabel* OutCapacityFt3Label;

  QPushButton* metricImperialUnitsBitBtn;
  QLabel* instructLabel;
  ReadOnlyMemo* InstructMemo;
  QLabel* Label2;
  QComboBox* GasTypeComboBox;
  QLabel* selectOptionsLabel;
  QCheckBox* disableAirQtyLimitCheckBox;
  QCheckBox* disableFlowrateLimitCheckBox;

  QLabel* modelHdLabel;
  QLabel* FlowrateHdLabel;
  QLabel* AirConsumpHdLabel;
  QLabel* cyclesMinHdLabel;
  QLabel* TotalAirConsumpHdLabel;
  TTabListBox* SelectionTabListBox;
  ReadOnlyMemo* searchingMemo;
  IntervalTimer* Timer1;  // interval 0: stopped
  QLabel* NextStartPsiLabel;
  QLabel* Label1;

  QPushButton* PrintBitBtn;
  QPushButton* ShowDrawingBitBtn;
  QPushButton* DrawGraphBitBtn;
  QPushButton* ListSelectionsBitBtn;
  QPushButton* MainMenuBitBtn;
  QPushButton* ReportBitBtn;
  QShortcut* SaveDutyShortcut;                // Ctrl+S
  QShortcut* OpenDutyShortcut;                // Ctrl+O
  QShortcut* HelpShortcut = nullptr;          // F1
  std::array<QShortcut*, 6> SortShortcuts{};  // Ctrl+0 (the listed order), Ctrl+1 .. Ctrl+5

  // Inside the list's frame below its rows: the recommended model and its reason
  // (or, with nothing listed, whether arrangements do the duty), the picked line's
  // margins, the sort or a hint of the keys, and the two buttons.
  QWidget* AdviceFooter = nullptr;
  QLabel* RecommendLabel = nullptr;
  QLabel* MarginsLabel = nullptr;
  QLabel* HintLabel = nullptr;
  QPushButton* CompareBitBtn = nullptr;
  QPushButton* ArrangementsBitBtn = nullptr;
  // Over the list's empty rows below "No selections": the nearest models and the limit each fails.
  QLabel* NearMissesLabel = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The parts of the screen the constructor makes, in its order.
  void MakeSchematic();
  void MakeEntries();
  void MakeTypeChoice();
  void MakeResultList();
  void MakeOptions();
  void MakeButtons();
  void SetKeyboardOrder();
  // The type handlers' common steps; `focus` false only while the form is created.
  void ShowApplicationType(std::uint8_t type, bool focus);
  void ShowUnitCaptions();
  void ShowHeadings();
  void PaintSchematic(platform::Picture& picture, std::uint8_t type);
  // The unit system and the unit button's caption, the edits left as they are.
  void SetUnits(bool metric);
  // The "Report..." button, in the free strip between "List Selections" and "Main Menu".
  void CreateReportButton();
  void AddDutyShortcuts();
  void MakeAdvice();
  void AddListShortcuts();
  // The entries' hints: what each takes, in the units shown.
  void ShowEntryHints();
  // After a listing: the recommended line starred and tagged, each result line's
  // margins as its hint, the footer; with nothing listed the nearest models.
  void ShowAdvice(const SearchOutcome& outcome);
  // The list was emptied or filled anew: no advice stands beside it.
  void ClearAdvice();
  void ShowPickedMargins();
  void ShowSortHint();
  // Where the result of a list line is in the last search's results, by the model number it ends in.
  std::optional<size_t> ResultOfLine(const QString& line) const;

  std::array<QLineEdit*, kSelectionEntryCount> entryEdits_{};
  std::array<QLabel*, kSelectionEntryCount> entryLabels_{};
  FormCollaborator<TimageDisplayForm> display_;
  std::unique_ptr<platform::Printer> printer_;
  SearchOutcome lastOutcome_;
  ReportAction reportAction_;
  OfferFields dutyOffer_;
  bool listed_ = false;  // the list shows the lines of lastOutcome_
  std::vector<ResultMargins> margins_;
  std::optional<Recommendation> recommendation_;
  ListSort sort_;
  TArrangementsForm::ReportAction arrangementReportAction_;
  std::unique_ptr<TArrangementsForm> arrangements_;
  std::unique_ptr<TCompareForm> compare_;
};
