/*
 * Runs the dialog that collects what a duty or arrangement report needs beyond the search, then
 * prints it. OpenDutyReport and OpenArrangementReport refuse a choice that cannot be reported, and
 * otherwise run the form modally. Both constructors end in Build, which makes the controls, fills
 * them from the enquiry and the settings of the last report, and only then connects the signals.
 * WriteBitBtnClick reads the controls back into report_, checks them, chooses the output and
 * prints; a failure returns to the open dialog, and success closes it. Whether arrangement_ is set
 * decides which report is printed.
 */
#include "report/duty_report_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <type_traits>

#include "catalogue/numeric_entry.h"
#include "catalogue/shared_state.h"
#include "controls/form_style.h"
#include "platform/app_paths.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/printer.h"

using platform::MessageButtons;
using platform::MessageKind;

namespace {

// The layout is in fixed pixels: the lowest buttons start at 160 + 278 = 438 and are 29 high,
// ending at 467 within the height of 478. A row added above needs the height and the offsets below
// it raised together.
constexpr int kWidth = 480;
constexpr int kHeight = 478;
constexpr int kEditX = 190;
constexpr int kCostTop = 160;  // the running cost's controls below the offer's
// The model's or arrangement's name, in the folder of the last file used.
QString SuggestedFile(const DutyReport& report, const std::optional<Arrangement>& arrangement) {
  // An arrangement's name comes first, because its report_ has no chosen model; "booster" serves
  // when neither gives a name.
  const SelectionResult* chosen = ChosenResult(report);
  QString name = arrangement ? arrangement->Name() : chosen ? chosen->Designation.trimmed() : QStringLiteral("booster");
  // A slash in a name would be read as a folder, so A/B becomes "A-B duty report.pdf".
  name.replace(QLatin1Char('/'), QLatin1Char('-'));
  return platform::InLastFileFolder(name + QStringLiteral(" duty report.pdf"));
}

// A control with its name and place; buttons never take Return from the dialog's default.
template <class Control>
Control* Make(QWidget* parent, const char* name, const QRect& place, const QString& caption = QString()) {
  // The parent owns the control and deletes it, so callers keep plain pointers. The caption is
  // used only for buttons and ignored for other controls. Auto-default is tested on the exact type
  // because the other button classes have no such setting.
  auto* control = new Control(parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(place);
  if constexpr (std::is_base_of_v<QAbstractButton, Control>) control->setText(caption);
  if constexpr (std::is_same_v<Control, QPushButton>) control->setAutoDefault(false);
  return control;
}
QLineEdit* Edit(QWidget* parent, const char* name, const QRect& place) { return Make<QLineEdit>(parent, name, place); }

// The letter after the & in the text moves the focus to the buddy, so the control must exist
// before its caption is made.
QLabel* Caption(QWidget* parent, const QRect& place, const QString& text, QWidget* buddy) {
  QLabel* label = form_style::MakeLabel(parent, place, text);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

// metric_ is read from report_ and not from the parameter, which has been moved from by then.
// Members are initialised in the order the class declares them, so report_ must stay declared
// before metric_.
TDutyReportForm::TDutyReportForm(DutyReport report, QWidget* parent)
    : QDialog(parent), report_(std::move(report)), metric_(report_.Outcome.Duty.Metric) {
  Build();
}

// Only Chosen is moved out here, so the duty's units can still be read from the parameter; report_
// is not filled until the body.
TDutyReportForm::TDutyReportForm(ArrangementReport report, QWidget* parent)
    : QDialog(parent), arrangement_(std::move(report.Chosen)), metric_(report.Outcome.Duty.Metric) {
  // Moves just the shared base across. report_.Model keeps its 0, so this report_ is not printable
  // as a duty report, and arrangement_ carries the choice instead.
  static_cast<ReportBasis&>(report_) = std::move(report);
  Build();
}

void TDutyReportForm::Build() {
  form_style::SetUpForm(*this, kDutyReportCaption, kWidth, kHeight);
  setObjectName(QStringLiteral("DutyReportForm"));

  OfficeComboBox = new QComboBox(this);
  OfficeComboBox->setObjectName(QStringLiteral("OfficeComboBox"));
  OfficeComboBox->setGeometry(120, 12, 348, 26);
  // Items are added in the order of Shared.Offices, so the box's index is the office's index;
  // WriteBitBtnClick relies on this, and sorting the box would break it.
  for (const TAddressData& office : Shared.Offices)
    OfficeComboBox->addItem(office[1].trimmed().isEmpty() ? office[0]
                                                          : office[0] + QStringLiteral("  -  ") + office[1]);
  // An index outside the offices falls back to the first one.
  const int office = Shared.OfficeIndex >= 0 && Shared.OfficeIndex < kOfficeCount ? Shared.OfficeIndex : 0;
  OfficeComboBox->setCurrentIndex(office);
  Caption(this, {12, 12, 100, 26}, QStringLiteral("&Office"), OfficeComboBox);

  FileRadioButton = Make<QRadioButton>(this, "FileRadioButton", {12, 50, 104, 26}, QStringLiteral("PDF &file"));
  FileEdit = Edit(this, "FileEdit", {120, 50, 258, 26});
  FileEdit->setText(SuggestedFile(report_, arrangement_));
  BrowseBitBtn = Make<QPushButton>(this, "BrowseBitBtn", {384, 49, 84, 28}, QStringLiteral("&Browse..."));
  PrinterRadioButton = Make<QRadioButton>(this, "PrinterRadioButton", {12, 82, 200, 26}, QStringLiteral("Pr&inter"));
  FileRadioButton->setChecked(true);
  // The radio button's own Alt+F is caught in eventFilter, so that it also moves the focus to the
  // path.
  FileRadioButton->installEventFilter(this);

  // The offer: who it is for, by the enquiry; the engineer, by who writes it.
  form_style::BandLabel(this, QStringLiteral("OfferLabel"), {12, 118, 456, 20}, QStringLiteral("The offer (optional)"),
                        named_colour::Blue, named_colour::White, form_style::ArialPixels(13, true));
  CustomerEdit = Edit(this, "CustomerEdit", {142, 146, 326, 26});
  Caption(this, {12, 146, 128, 26}, QStringLiteral("C&ustomer"), CustomerEdit);
  ProjectEdit = Edit(this, "ProjectEdit", {142, 178, 326, 26});
  Caption(this, {12, 178, 128, 26}, QStringLiteral("Pro&ject / enquiry"), ProjectEdit);
  ReferenceEdit = Edit(this, "ReferenceEdit", {142, 210, 126, 26});
  Caption(this, {12, 210, 128, 26}, QStringLiteral("&Reference"), ReferenceEdit);
  RevisionEdit = Edit(this, "RevisionEdit", {358, 210, 110, 26});
  Caption(this, {276, 210, 80, 26}, QStringLiteral("Re&vision"), RevisionEdit);
  EngineerEdit = Edit(this, "EngineerEdit", {142, 242, 126, 26});
  Caption(this, {12, 242, 128, 26}, QStringLiteral("En&gineer"), EngineerEdit);
  ValidUntilEdit = Edit(this, "ValidUntilEdit", {358, 242, 110, 26});
  ValidUntilEdit->setPlaceholderText(QStringLiteral("yyyy-mm-dd"));
  Caption(this, {276, 242, 80, 26}, QStringLiteral("Valid unti&l"), ValidUntilEdit);
  // OfferEdit indexes this by the value of OfferField, so the order must be that of the
  // enumeration. It differs from the order on screen, where the customer comes first.
  offerEdits_ = {ReferenceEdit, RevisionEdit, CustomerEdit, ProjectEdit, EngineerEdit, ValidUntilEdit};
  // Text set later is cut to this length too, so a longer field from the enquiry arrives
  // shortened.
  for (const OfferField f : OfferFieldsInOrder()) OfferEdit(f)->setMaxLength(OfferFieldLength(f));

  form_style::BandLabel(this, QStringLiteral("RunningCostLabel"), {12, kCostTop + 120, 456, 20},
                        QStringLiteral("Running cost (optional)"), named_colour::Blue, named_colour::White,
                        form_style::ArialPixels(13, true));
  EnergyCheckBox = Make<QCheckBox>(this, "EnergyCheckBox", {12, kCostTop + 146, 456, 24},
                                   QStringLiteral("&Estimate the energy and its cost"));
  PowerEdit = Edit(this, "PowerEdit", {kEditX, kCostTop + 176, 80, 26});
  Caption(this, {32, kCostTop + 176, 154, 26}, QStringLiteral("&Specific power"), PowerEdit);
  // The unit follows the duty and cannot be changed in the form; Settings stores the same choice
  // beside the typed number.
  PowerUnitLabel = form_style::MakeLabel(
      this, {278, kCostTop + 176, 190, 26},
      metric_ ? QString::fromUtf8("kW per Nm³/min of air") : QStringLiteral("kW per 100 scfm of air"));
  PriceEdit = Edit(this, "PriceEdit", {kEditX, kCostTop + 208, 80, 26});
  Caption(this, {32, kCostTop + 208, 154, 26}, QStringLiteral("&Price per kWh"), PriceEdit);
  CurrencyEdit = Edit(this, "CurrencyEdit", {362, kCostTop + 208, 106, 26});
  Caption(this, {278, kCostTop + 208, 80, 26}, QStringLiteral("&Currency"), CurrencyEdit);
  QLabel* note =
      form_style::MakeLabel(this, {12, kCostTop + 240, 456, 22},
                            QStringLiteral("The drive air the model uses is always reported."), named_colour::Blue);
  note->setFont(form_style::ArialPixels(13));

  WriteBitBtn = Make<QPushButton>(this, "WriteBitBtn", {244, kCostTop + 278, 124, 29}, QStringLiteral("&Write Report"));
  WriteBitBtn->setDefault(true);
  CancelBitBtn = Make<QPushButton>(this, "CancelBitBtn", {376, kCostTop + 278, 92, 29}, QStringLiteral("Cancel"));

  // The settings of the last report, the specific power in this duty's units; the
  // enquiry's own offer fields, and the engineer of the last report where it has none.
  const ReportSettings kept = LoadReportSettings();
  EnergyCheckBox->setChecked(kept.EnergyCost);
  PowerEdit->setText(kept.SpecificPower);
  // A copy with the estimate switched on, so that the kept power can be converted even when the
  // last report was written without it. The check box still shows the kept choice.
  ReportSettings anyUse = kept;
  anyUse.EnergyCost = true;
  // Converted only when the kept figure is in the other system and reads as a tariff. Otherwise
  // the text stays as it was typed, including one that cannot be read.
  if (const std::optional<EnergyTariff> tariff = TariffOf(anyUse); tariff && kept.PerNormalCubicMetre != metric_)
    PowerEdit->setText(EntryText(InUnitsOf(*tariff, metric_).SpecificPower, 2));
  PriceEdit->setText(kept.Price);
  CurrencyEdit->setText(kept.Currency);
  for (const OfferField f : OfferFieldsInOrder()) OfferEdit(f)->setText(report_.Offer.Field(f).trimmed());
  // This must follow the loop above, which would overwrite the kept engineer with the enquiry's
  // blank field.
  if (report_.Offer.Engineer.trimmed().isEmpty()) EngineerEdit->setText(kept.Engineer);

  connect(BrowseBitBtn, &QPushButton::clicked, this, &TDutyReportForm::BrowseBitBtnClick);
  connect(FileRadioButton, &QRadioButton::toggled, this, &TDutyReportForm::OutputChange);
  connect(EnergyCheckBox, &QCheckBox::toggled, this, &TDutyReportForm::EnergyCheckBoxClick);
  connect(WriteBitBtn, &QPushButton::clicked, this, &TDutyReportForm::WriteBitBtnClick);
  connect(CancelBitBtn, &QPushButton::clicked, this, &QDialog::reject);
  // The boxes were set before their signals were connected, so the enabled states are brought into
  // line here by hand.
  OutputChange();
  EnergyCheckBoxClick();
}

QLineEdit* TDutyReportForm::OfferEdit(OfferField field) const { return offerEdits_[static_cast<size_t>(field)]; }

OfferFields TDutyReportForm::Offer() const {
  OfferFields offer;
  for (const OfferField f : OfferFieldsInOrder()) offer.Field(f) = OfferEdit(f)->text().trimmed();
  return offer;
}

// Without this, Alt+F would only select the radio button. Returning true keeps the button from
// handling the shortcut as well; other events go on to QDialog.
bool TDutyReportForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FileRadioButton && event->type() == QEvent::Shortcut) {
    FileRadioButton->setChecked(true);  // enables the path first
    FileEdit->setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Following the file button alone is enough: radio buttons of one parent exclude each other, so
// choosing the printer unchecks it and sends toggled.
void TDutyReportForm::OutputChange() {
  FileEdit->setEnabled(FileRadioButton->isChecked());
  BrowseBitBtn->setEnabled(FileRadioButton->isChecked());
}

void TDutyReportForm::EnergyCheckBoxClick() {
  for (QLineEdit* edit : {PowerEdit, PriceEdit, CurrencyEdit}) edit->setEnabled(EnergyCheckBox->isChecked());
}

void TDutyReportForm::BrowseBitBtnClick() {
  const QString chosen =
      platform::AppDialogs().AskFileName(platform::FileQuestion::Save, QStringLiteral("Write the duty report"),
                                         QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf"), FileEdit->text());
  // An empty answer is a cancelled dialog, and the path already entered stays.
  if (chosen.isEmpty()) return;
  FileEdit->setText(chosen);
  FileRadioButton->setChecked(true);
}

// The numbers are kept as typed text, with metric_ recording which units the power is in, so that
// Build can convert it for a duty in the other system.
ReportSettings TDutyReportForm::Settings() const {
  ReportSettings s;
  s.EnergyCost = EnergyCheckBox->isChecked();
  s.SpecificPower = PowerEdit->text().trimmed();
  s.PerNormalCubicMetre = metric_;
  s.Price = PriceEdit->text().trimmed();
  s.Currency = CurrencyEdit->text().trimmed();
  s.Engineer = EngineerEdit->text().trimmed();
  return s;
}

// The steps run from checks to output to printing, and the settings are saved last. Each early
// return leaves the dialog open with its entries, so the user can correct one and try again.
void TDutyReportForm::WriteBitBtnClick() {
  platform::Dialogs& dialogs = platform::AppDialogs();
  const ReportSettings settings = Settings();
  QString error;
  report_.Tariff = TariffOf(settings, &error);
  if (!error.isEmpty()) {
    // The focus goes to the price when the specific power reads as a number, and otherwise to the
    // power: a power of 6.5 with a price of "abc" selects the price.
    dialogs.BeepAndMessage(MessageKind::Warning, error, MessageButtons::Ok);
    (platform::ParseDecimal(settings.SpecificPower.toStdString()) ? PriceEdit : PowerEdit)->setFocus();
    return;
  }
  if (const std::optional<OfferFault> fault = CheckOffer(Offer())) {
    dialogs.BeepAndMessage(MessageKind::Warning, OfferLabel(fault->Field) + QLatin1Char(' ') + fault->Problem,
                           MessageButtons::Ok);
    OfferEdit(fault->Field)->setFocus();
    return;
  }
  // Taken over only after the check, so report_ keeps its earlier offer when a field is refused.
  report_.Offer = Offer();
  const int office = OfficeComboBox->currentIndex();
  // An empty combo box has index -1, which gives a blank office instead of reading outside the
  // array.
  report_.Office = office >= 0 && office < kOfficeCount ? Shared.Offices[static_cast<size_t>(office)] : TAddressData{};
  // Read when the report is written and not when the dialog opens, so a later attempt carries its
  // own day.
  report_.Date = platform::ShortDateToday();

  platform::Printer printer;
  if (FileRadioButton->isChecked()) {
    const QString path = FileEdit->text().trimmed();
    if (path.isEmpty()) {
      dialogs.BeepAndMessage(MessageKind::Warning, kNoReportFile, MessageButtons::Ok);
      FileEdit->setFocus();
      return;
    }
    printer.SetPdfOutput(path);
  } else if (!dialogs.ChoosePrinter(printer)) {
    return;  // back to the dialog
  }
  ReportResult result;
  // The base is copied after the tariff, offer, office and date were set, so an arrangement's
  // report carries them too. It is copied and not moved because the dialog may stay open after a
  // failure and print from report_ again.
  if (arrangement_) {
    ArrangementReport report;
    static_cast<ReportBasis&>(report) = report_;
    report.Chosen = *arrangement_;
    result = PrintArrangementReport(printer, report);
  } else {
    result = PrintDutyReport(printer, report_);
  }
  if (result.End == ReportEnd::NotListed) {
    dialogs.BeepAndMessage(MessageKind::Error,
                           arrangement_ ? kArrangementNotReportable : NotListedMessage(QString::number(report_.Model)),
                           MessageButtons::Ok);
    return;
  }
  if (result.End == ReportEnd::OutputFailed) {
    dialogs.BeepAndMessage(MessageKind::Error, printer.FailureMessage(kReportFailed), MessageButtons::Ok);
    return;  // the dialog stays, so another file or the printer can be chosen
  }
  // Settings are kept only once a report has been printed. The returned text is the reason they
  // could not be saved; that is only a warning, since the report itself exists, and the dialog
  // still closes as a success.
  if (const QString kept = SaveReportSettings(settings); !kept.isEmpty())
    dialogs.BeepAndMessage(MessageKind::Warning,
                           kReportSettingsNotKept + QStringLiteral("\r(") + kept + QLatin1Char(')'),
                           MessageButtons::Ok);
  // A report in a file (the PDF option, or the print dialog's file) says where it is.
  if (const QString file = printer.OutputFile(); !file.isEmpty()) {
    platform::NoteFileFolder(file);
    dialogs.Message(MessageKind::Information, kReportWrittenTo.arg(QFileInfo(file).absoluteFilePath()),
                    MessageButtons::Ok);
  }
  done(form_style::kModalResultOk);
}

void OpenDutyReport(const SearchOutcome& outcome, const std::array<QString, kSelectionEntryCount>& entryTexts,
                    int model, QWidget* parent, const OfferFields& offer) {
  DutyReport report;
  report.Outcome = outcome;
  report.EntryTexts = entryTexts;
  report.Model = model;
  report.Offer = offer;
  // Checked before the form is built, so the user does not fill in an offer for a model that would
  // be refused on writing.
  if (!ChosenResult(report)) {
    platform::AppDialogs().BeepAndMessage(MessageKind::Warning, NotListedMessage(QString::number(model)),
                                          MessageButtons::Ok);
    return;
  }
  // The report is moved into the form and must not be used here afterwards. exec returns only when
  // the dialog closes, so the form can live on the stack.
  TDutyReportForm form(std::move(report), parent);
  form.exec();
}

void OpenArrangementReport(const SearchOutcome& outcome, const std::array<QString, kSelectionEntryCount>& entryTexts,
                           const Arrangement& arrangement, QWidget* parent, const OfferFields& offer) {
  ArrangementReport report;
  report.Outcome = outcome;
  report.EntryTexts = entryTexts;
  report.Chosen = arrangement;
  report.Offer = offer;
  // Reportable needs the outcome and the chosen arrangement, so both are set before it is asked.
  if (!Reportable(report)) {
    platform::AppDialogs().BeepAndMessage(MessageKind::Warning, kArrangementNotReportable, MessageButtons::Ok);
    return;
  }
  TDutyReportForm form(std::move(report), parent);
  form.exec();
}
