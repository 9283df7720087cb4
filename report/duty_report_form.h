#pragma once
// The duty report's dialog, opened from the selection screen's "Report..." button
// (and for an arrangement, from the arrangements' list): the office whose lines head
// and close the pages, where the report goes (a PDF file or the printer), the
// offer's fields and the optional energy-cost settings. The engineer and the cost
// settings are kept between runs; the other offer fields belong to the enquiry and
// start empty, or as the duty's own "offer" gives them.
#include <QDialog>
#include <array>
#include <optional>

#include "report/arrangement_report.h"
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
inline const QString kReportSettingsNotKept = QStringLiteral("The report's settings could not be kept.");
inline const QString kArrangementNotReportable =
    QStringLiteral("This arrangement cannot be reported: list the arrangements of the duty again.");
// What the dialog says once the report is in a file, with the file's path.
inline const QString kReportWrittenTo = QStringLiteral("The duty report was written to:\r%1");

class TDutyReportForm : public QDialog {
  Q_OBJECT

 public:
  // `report` holds the search, the entries and the chosen model (and any offer
  // fields to start from); the dialog adds the office, the date, the offer and the
  // cost settings.
  explicit TDutyReportForm(DutyReport report, QWidget* parent = nullptr);
  // The same for the report of an arrangement.
  explicit TDutyReportForm(ArrangementReport report, QWidget* parent = nullptr);

  void BrowseBitBtnClick();
  void OutputChange();
  void EnergyCheckBoxClick();
  // Writes the report as the dialog says; closes the dialog once it is written.
  void WriteBitBtnClick();

  // The kept settings (the engineer and the costs) as the controls show them.
  ReportSettings Settings() const;
  // The offer's fields as typed, trimmed.
  OfferFields Offer() const;
  // The report as it would be written now.
  const DutyReport& Report() const { return report_; }

  QComboBox* OfficeComboBox;
  QRadioButton* FileRadioButton;
  QLineEdit* FileEdit;
  QPushButton* BrowseBitBtn;
  QRadioButton* PrinterRadioButton;
  QLineEdit* CustomerEdit;
  QLineEdit* ProjectEdit;
  QLineEdit* ReferenceEdit;
  QLineEdit* RevisionEdit;
  QLineEdit* EngineerEdit;
  QLineEdit* ValidUntilEdit;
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
  // The controls, laid out and filled from the kept settings and `report_`.
  void Build();
  // The edit of an offer field.
  QLineEdit* OfferEdit(OfferField field) const;

  std::array<QLineEdit*, kOfferFieldCount> offerEdits_{};  // by OfferField
  DutyReport report_;                                      // Model 0 for an arrangement's
  std::optional<Arrangement> arrangement_;                 // the arrangement reported, if one is
  bool metric_;
};

// What the selection screen's button does: the dialog for `model` of the listed search,
// its offer's fields starting from `offer` (the opened duty's).
void OpenDutyReport(const SearchOutcome& outcome, const std::array<QString, kSelectionEntryCount>& entryTexts,
                    int model, QWidget* parent, const OfferFields& offer = {});
// The dialog for an arrangement of the search (one FindArrangements lists for it).
void OpenArrangementReport(const SearchOutcome& outcome, const std::array<QString, kSelectionEntryCount>& entryTexts,
                           const Arrangement& arrangement, QWidget* parent, const OfferFields& offer = {});
