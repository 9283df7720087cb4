#pragma once
// The Dimensions & Graphs screen: any model's dimension drawing (mm or inches)
// or performance graph (psig and scfm, or bar and l/min) for the chosen gas,
// with the Adjust operating conditions and Model Selection Data dialogs,
// copying to the clipboard and the printed data sheet.
#include <QDialog>
#include <QStringList>
#include <memory>

#include "catalogue/pump_record.h"
#include "controls/form_collaborator.h"
#include "graphs/data_sheet.h"
#include "graphs/model_data_text.h"
#include "graphs/picture_bytes.h"
#include "performance/graph_drawing.h"
#include "platform/canvas.h"

class QComboBox;
class QLabel;
class QPushButton;
class PictureView;
class ReadOnlyMemo;
class TTabListBox;
class TGBAdjustAirDriveForm;
class TGbModelDataForm;

namespace platform {
class Printer;
}

// Client size and caption of the screen.
inline constexpr int kGraphFormWidth = 792;
inline constexpr int kGraphFormHeight = 573;
inline const QString kGraphFormCaption = QStringLiteral("Quorin Air Driven Gas Boosters  -  Dimensions & Graphs");

// The two button captions that go with a DisplayState.
struct DisplayButtonCaptions {
  QString DrawGraph;    // DrawGraphBitBtn
  QString ShowDrawing;  // ShowDrawingBitBtn
};
DisplayButtonCaptions CaptionsForDisplayState(int displayState);

// Whether a DisplayState shows a graph (rather than a drawing or nothing).
bool ShowsGraph(int displayState);
// The DisplayState after "Show Graph"/"Show Bar & l/min"/"Show Psi & Scfm": a
// graph flips its units, anything else becomes the imperial graph.
int DisplayStateForGraphButton(int displayState);
// The DisplayState after "Show Drawing"/"Show mm"/"Show inches": a drawing flips
// its units, anything else becomes the drawing in inches.
int DisplayStateForDrawingButton(int displayState);
// The same picture in the other units; nothing shown stays nothing.
int DisplayStateInOtherUnits(int displayState);

class TgbGraph1Form : public QDialog {
  Q_OBJECT

 public:
  // The two dialogs the screen opens; when not given, the form set's (SetDialogSources),
  // or failing those the screen's own.
  explicit TgbGraph1Form(TGBAdjustAirDriveForm* adjustDialog = nullptr, TGbModelDataForm* modelDataDialog = nullptr,
                         QWidget* parent = nullptr);
  ~TgbGraph1Form() override;

  // The picture every drawing and graph is painted on, 619 x 461, and what paints
  // it again as a vector (for the SVG that Copy puts beside the bitmap).
  platform::Picture PerformanceGraphImage;
  // Paints that picture again as it now stands, on any picture: what the data sheet
  // prints and Copy puts on the clipboard as SVG, as vectors. Set with every drawing.
  PictureRepaint PerformanceGraphRepaint;

  // Handlers.
  void FormCreate();
  void FormShow();
  void TabListBox1Click();
  void ComboBox1Click();
  void DrawGraphBitBtnClick();
  void ShowDrawingBitBtnClick();
  void AdjustAirDriveBitBtnClick();
  void ShowDataBitBtnClick();
  void CopyToClipboardBitBtnClick();
  void ModelDetailsMemoEnter();
  void CloseBitBtnClick();
  void PrintBitBtnClick();
  // The graph at the current settings, on the picture.
  void DrawGraphSettings();

  // Shows the picture as it now stands.
  void RefreshPicture();
  // The texts of the two pressure panels, and a way for the Selected Model
  // display's graph to put its texts there.
  GraphPanelCaptions PanelCaptions() const;
  void ShowPanelCaptions(const GraphPanelCaptions& captions);

  TGBAdjustAirDriveForm& AdjustDialog();
  TGbModelDataForm& ModelDataDialog();
  void SetDialogSources(std::function<TGBAdjustAirDriveForm*()> adjust, std::function<TGbModelDataForm*()> modelData);
  // The printer the print dialog sets up; kept, so the choice stays for the run.
  platform::Printer& PrintDialog1();

  PictureView* PerformanceGraphView;  // shows PerformanceGraphImage, painted again at the screen's ratio
  QLabel* modelNumPanel;
  TTabListBox* TabListBox1;
  QLabel* CompressibilityHdPanel;
  QComboBox* ComboBox1;
  QPushButton* CopyToClipboardBitBtn;
  QPushButton* PrintBitBtn;
  QPushButton* CloseBitBtn;
  QLabel* ModelTypePanel;
  ReadOnlyMemo* ModelDetailsMemo;
  QLabel* DrivePressurePanel;
  QLabel* GasInletPressurePanel;
  QPushButton* AdjustAirDriveBitBtn;
  QPushButton* ShowDataBitBtn;
  QPushButton* DrawGraphBitBtn;
  QPushButton* ShowDrawingBitBtn;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // ModelIndex from the list row, that model loaded, the memo refilled.
  void LoadListModel();
  void FillModelDetailsMemo();
  // Drawing or graph, as DisplayState says.
  void RedrawPicture();
  void DrawDrawing();
  // Button captions, the Adjust button and the pressure panels as DisplayState says.
  void ShowDisplayStateControls();

  FormCollaborator<TGBAdjustAirDriveForm> adjustDialog_;
  FormCollaborator<TGbModelDataForm> modelDataDialog_;
  std::unique_ptr<platform::Printer> printer_;
};
