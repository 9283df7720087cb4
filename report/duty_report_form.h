#pragma once
// The duty report's dialog, opened from the selection screen's "Report..." button:
// the office whose lines head and close the pages, where the report goes (a PDF
// file or the printer) and the optional energy-cost settings, which are kept
// between runs.
#include <QDialog>
#include <array>

#include "report/duty_report.h"
#include "report/report_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

inline const QString kDutyReportCaption = QStringLiteral("Quorin Air Driven Gas Boosters  -  Duty Report");
inline const QString kNoReportFile = QStringLiteral("Give the name of the PDF file to write.");
inline const QString kReportSettingsNotKept = QStringLiteral("The report's cost settings could not be kept.");
// What the dialog says once the report is in a file, with the file's path.
inline const QString kReportWrittenTo = QStringLiteral("The duty report was written to:\r%1");

class TDutyReportForm : public QDialog {
  Q_OBJECT

 public:
  // `report` holds the search, the entries and the chosen model; the dialog adds
  // the office, the date and the cost settings.
  explicit TDutyReportForm(DutyReport report, QWidget* parent = nullptr);

  void BrowseBitBtnClick();
  void OutputChange();
  void EnergyCheckBoxClick();
  // Writes the report as the dialog says; closes the dialog once it is written.
  void WriteBitBtnClick();

  // The cost settings as the controls show them.
  ReportSettings Settings() const;
  // The report as it would be written now.
  const DutyReport& Report() const { return report_; }

  QComboBox* OfficeComboBox;
  QRadioButton* FileRadioButton;
  QLineEdit* FileEdit;
  QPushButton* BrowseBitBtn;
  QRadioButton* PrinterRadioButton;
  QCheckBox* EnergyCheckBox;
  QLineEdit* PowerEdit;
  QLabel* PowerUnitLabel;
  QLineEdit* PriceEdit;
  QLineEdit* CurrencyEdit;
  QPushButton* WriteBitBtn;
  QPushButton* CancelBitBtn;

 protected:
  // "PDF &file"'s key chooses the file and puts the caret in its path, to be typed.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DutyReport report_;
  bool metric_;
};

// What the selection screen's button does: the dialog for `model` of the listed search.
void OpenDutyReport(const SearchOutcome& outcome, const std::array<QString, kSelectionEntryCount>& entryTexts,
                    int model, QWidget* parent);
