// The pictures and printouts the screens make where the command-line program has no
// counterpart, written to a folder so that two builds can be compared byte for byte
// (scripts/picture-baseline): the Dimensions & Graphs screen's picture over every model
// (graph in both units, with a gas and an adjusted operating point, the drawing in both
// units) with its clipboard SVG and its data sheet, the Selected Model display's graph
// and drawing of every listed model of a duty of each type in both units, the list
// printed from the screen, the chart printed in both units, and the gas screen's chart;
// and the duty reports the command line does not write yet: of arrangements of several
// boosters, and with the offer's fields.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <deque>

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"
#include "controls/image_control.h"
#include "controls/tab_list_box.h"
#include "graphs/gb_graph1_form.h"
#include "graphs/image_display_form.h"
#include "graphs/picture_bytes.h"
#include "offices/offices.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "report/arrangement_report.h"
#include "report/duty_report.h"
#include "screens/compressibility_form.h"
#include "screens/model_selection_chart_form.h"
#include "selection/arrangements.h"
#include "selection/duty_format.h"
#include "selection/duty_run.h"
#include "selection/selection_form.h"

namespace {

// Drives the program's own forms and report printers with no user present and saves what they
// produce as PNG, SVG, PDF and text under one folder. main prepares the dialogs and the shared
// state, then runs the graph, selection, chart, gas and report steps in turn. The steps meet only
// through globals: Shared holds the settings the forms work from, outDir the target folder,
// dialogs the path of the next print, and notes the texts gathered on the way. The notes are
// written last, so a step that exits early leaves no new notes.txt.
QString outDir;
QStringList notes;  // every message a screen gave, in order

// Answers every question Yes or OK, sends every print to the next PDF named.
class GrabDialogs : public platform::Dialogs {
 public:
  void Beep() override {}
  platform::Answer Message(platform::MessageKind, const QString& text, platform::MessageButtons buttons) override {
    // Carriage returns become bars so that a message broken by them stays on one line of
    // notes.txt: "a\rb" is noted as "message: a|b".
    notes << QStringLiteral("message: ") + QString(text).replace(QLatin1Char('\r'), QLatin1Char('|'));
    switch (buttons) {
      case platform::MessageButtons::YesNo:
        return platform::Answer::Yes;
      // The exception to Yes or OK: a message with these buttons is answered Cancel.
      case platform::MessageButtons::Cancel:
        return platform::Answer::Cancel;
      default:
        return platform::Answer::Ok;
    }
  }
  // Stands in for the user's choice of a printer by turning the given one to PDF output. NextPdf
  // is not cleared afterwards, so it must be set before each print or the next one goes to the
  // same path.
  bool ChoosePrinter(platform::Printer& printer) override {
    printer.SetPdfOutput(NextPdf);
    return true;
  }
  // A full path that already includes outDir, unlike the names given to Write.
  QString NextPdf;
};
// Does not own the object: main hands ownership to platform::SetAppDialogs and keeps this pointer
// only so that the steps can set NextPdf.
GrabDialogs* dialogs = nullptr;

// The name is relative to outDir. QFile does not create folders, so any subfolder in the name must
// exist already; main makes them. A short write counts as a failure just as a failed open does,
// and either ends the process with status 1.
void Write(const QString& name, const QByteArray& bytes) {
  QFile file(outDir + QLatin1Char('/') + name);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    std::exit(1);
  }
}

// The PNG is encoded from the image the form holds, while the SVG is made through the repaint
// callback, so the two files cover both ways the picture is produced. The name comes without an
// extension.
void SavePicture(const QString& name, const platform::Picture& picture, const PictureRepaint& repaint) {
  Write(name + QStringLiteral(".png"), platform::EncodePng(picture.Image));
  Write(name + QStringLiteral(".svg"), PictureSvg(picture, repaint));
}

void SaveGraphScreen(TgbGraph1Form& form, const QString& name) {
  SavePicture(name, form.PerformanceGraphImage, form.PerformanceGraphRepaint);
  notes << name + QStringLiteral(": ") + form.DrivePressurePanel->text() + QStringLiteral(" / ") +
               form.GasInletPressurePanel->text();
}

void GraphScreen(TgbGraph1Form& form) {
  // Gas and display state are set before FormShow so that the first model starts from a known
  // point.
  Shared.GasType = 0;
  Shared.DisplayState = kDisplayGraphImperial;
  form.FormShow();
  for (int model = 1; model <= kModelCount; ++model) {
    // The number is padded to two digits, so model 7 gives names such as
    // "graphs-screen/07-graph-psi.png".
    const QString name = QStringLiteral("graphs-screen/%1-").arg(model, 2, 10, QLatin1Char('0'));
    form.TabListBox1->SetItemIndex(model - 1);
    // Each pass ends on a drawing, so from the second model on this click is needed to get back to
    // a graph. The unit it comes back in is not assumed: the next line clicks once more if the
    // graph is not the imperial one.
    if (!ShowsGraph(Shared.DisplayState)) form.DrawGraphBitBtnClick();
    if (Shared.DisplayState != kDisplayGraphImperial) form.DrawGraphBitBtnClick();
    // Called only once the imperial graph is the display state, because the file name below
    // promises psi.
    form.TabListBox1Click();
    SaveGraphScreen(form, name + QStringLiteral("graph-psi"));
    form.DrawGraphBitBtnClick();
    SaveGraphScreen(form, name + QStringLiteral("graph-bar"));
    // The Adjust dialog's outcome: another air setting and inlet, then a gas.
    Shared.GraphAirSetting = model % 2 ? 120 : 70;
    // With the air setting above, this gives four combinations that repeat every six models: model
    // 1 has 120 and 1.3, model 2 has 70 and 1.3, model 3 has 120 and 0.6, model 6 has 70 and 0.6.
    Shared.GraphInletScale = model % 3 ? 1.3 : 0.6;
    form.DrawGraphSettings();
    SaveGraphScreen(form, name + QStringLiteral("graph-adjusted"));
    // Gives 1 to 6 and never 0, the entry chosen again below: model 5 takes entry 6, model 6 takes
    // entry 1.
    form.ComboBox1->setCurrentIndex(1 + model % 6);
    form.ComboBox1Click();
    SaveGraphScreen(form, name + QStringLiteral("graph-gas"));
    // Prints a sample of the sheets instead of one per model: the graph sheet for models 1, 12, 23
    // and so on, the drawing sheet below for models 2, 13, 24 and so on.
    if (model % 11 == 1) {
      dialogs->NextPdf = outDir + QStringLiteral("/") + name + QStringLiteral("graph-gas-sheet.pdf");
      form.PrintBitBtnClick();
    }
    // Without this the gas chosen for one model would still be selected when the next model's psi
    // graph is drawn.
    form.ComboBox1->setCurrentIndex(0);
    form.ComboBox1Click();
    Shared.GraphAirSetting = 90;
    // The names drawing-in and drawing-mm rest on the order of these two clicks; a click added or
    // removed here would put pictures under the wrong unit.
    form.ShowDrawingBitBtnClick();
    SaveGraphScreen(form, name + QStringLiteral("drawing-in"));
    form.ShowDrawingBitBtnClick();
    SaveGraphScreen(form, name + QStringLiteral("drawing-mm"));
    if (model % 11 == 2) {
      dialogs->NextPdf = outDir + QStringLiteral("/") + name + QStringLiteral("drawing-mm-sheet.pdf");
      form.PrintBitBtnClick();
    }
  }
}

// Shows the display as the selection's button does, saves what it shows (flipped too
// for a graph), and closes it.
void ShowFromSelection(TgasBoostSelectionForm& selection, TimageDisplayForm& display, QObject* button,
                       const QString& name) {
  // Queued before the button's handler is called, because that call does not return until the
  // display is closed. The zero timer fires once the display's own event loop runs, and done(0)
  // ends that loop. The name is captured by copy since the lambda runs later.
  QTimer::singleShot(0, &display, [&display, name, graph = button == selection.DrawGraphBitBtn] {
    SavePicture(name, display.PerformanceGraphImage, display.PerformanceGraphRepaint);
    if (graph) {
      display.flipUnitsBitBtnClick();
      SavePicture(name + QStringLiteral("-flipped"), display.PerformanceGraphImage, display.PerformanceGraphRepaint);
      // Flipped back so that the unit change does not carry over to the next picture.
      display.flipUnitsBitBtnClick();
    }
    display.done(0);
  });
  // This one handler serves both buttons; the button passed in tells it whether to show the graph
  // or the drawing.
  selection.ShowDrawingBitBtnClick(button);
}

void SelectionScreens(TgasBoostSelectionForm& selection, TimageDisplayForm& display) {
  // Pairs of an imperial and a metric duty for flow, fill, transfer and empty, so odd numbers are
  // imperial. File names take their number from the position here: a duty inserted in the middle
  // renames the output of all that follow and spoils a comparison with an earlier run.
  const char* const duties[] = {
      R"({"format":"quorin-duty","version":1,"type":"flow","metric":false,"entries":{"air":"90","air-available":"250","inlet":"100","outlet":"200","flow":"10"}})",
      R"({"format":"quorin-duty","version":1,"type":"flow","metric":true,"gas":2,"entries":{"air":"6","air-available":"7000","inlet":"7","outlet":"14","flow":"300"}})",
      R"({"format":"quorin-duty","version":1,"type":"fill","metric":false,"entries":{"air":"90","air-available":"250","inlet":"1000","receiver-start":"1000","receiver-final":"3000","receiver-capacity":"14.5"}})",
      R"({"format":"quorin-duty","version":1,"type":"fill","metric":true,"entries":{"air":"6","air-available":"7000","inlet":"70","receiver-start":"70","receiver-final":"200","receiver-capacity":"400"}})",
      R"({"format":"quorin-duty","version":1,"type":"transfer","metric":false,"entries":{"air":"90","air-available":"250","supply-start":"2000","supply-min":"500","supply-capacity":"14.5","receiver-start":"0","receiver-final":"1500","receiver-capacity":"14.5"}})",
      R"({"format":"quorin-duty","version":1,"type":"transfer","metric":true,"entries":{"air":"6","air-available":"7000","supply-start":"140","supply-min":"35","supply-capacity":"400","receiver-start":"0","receiver-final":"100","receiver-capacity":"400"}})",
      R"({"format":"quorin-duty","version":1,"type":"empty","metric":false,"entries":{"air":"90","air-available":"250","supply-start":"200","supply-min":"100","supply-capacity":"14.5","outlet":"300"}})",
      R"({"format":"quorin-duty","version":1,"type":"empty","metric":true,"gas":5,"entries":{"air":"6","air-available":"7000","supply-start":"14","supply-min":"7","supply-capacity":"400","outlet":"20"}})",
  };
  int dutyNumber = 0;
  for (const char* json : duties) {
    ++dutyNumber;
    const DutyReading reading = ReadDutyJson(QByteArray(json));
    if (!reading.Duty) {
      std::fprintf(stderr, "duty %d: %s\n", dutyNumber, qPrintable(reading.Message));
      std::exit(1);
    }
    selection.ShowDuty(*reading.Duty);
    const QString prefix = QStringLiteral("selection/duty%1-").arg(dutyNumber);
    notes << prefix + QStringLiteral(" lines: ") + selection.SelectionTabListBox->Lines().join(QLatin1Char('|'));
    dialogs->NextPdf = outDir + QLatin1Char('/') + prefix + QStringLiteral("list.pdf");
    selection.PrintBitBtnClick();
    const int rows = selection.SelectionTabListBox->count();
    for (int row = 0; row < rows; ++row) {
      selection.SelectionTabListBox->SetItemIndex(row);
      // Reads the row selected just above. Rows that stand for no model give no value and are
      // skipped.
      const std::optional<int> model = selection.PickedModel();
      if (!model) continue;
      const QString name = prefix + QStringLiteral("model%1").arg(*model, 2, 10, QLatin1Char('0'));
      ShowFromSelection(selection, display, selection.DrawGraphBitBtn, name + QStringLiteral("-graph"));
      ShowFromSelection(selection, display, selection.ShowDrawingBitBtn, name + QStringLiteral("-drawing"));
    }
  }
}

void ChartScreen() {
  TgbModelSelectionChartForm chart;
  chart.show();
  // The unit is flipped at the end of each pass, so both units are printed whichever one the chart
  // opens in. The name is read from ChartMetric each time and therefore follows the unit shown.
  for (int pass = 0; pass < 2; ++pass) {
    const QString name = QStringLiteral("chart/chart-%1").arg(chart.ChartMetric ? "metric" : "imperial");
    dialogs->NextPdf = outDir + QLatin1Char('/') + name + QStringLiteral(".pdf");
    chart.PrintBitBtnClick();
    notes << name + QStringLiteral(": ") + chart.TabListBox1->Lines().join(QLatin1Char('|'));
    chart.flipUnitBitBtnClick();
  }
  chart.hide();
}

void GasScreen() {
  TgbCompressibilityForm gas;
  gas.show();
  for (int g = 0; g < kGasCount; ++g) {
    gas.ComboBox1->setCurrentIndex(g);
    gas.ComboBox1Click();
    Write(QStringLiteral("gas/chart-%1.png").arg(g), platform::EncodePng(gas.compressibilityImage->Bitmap()));
  }
  gas.hide();
}

// The reports of every duty below: of its first two listed arrangements, and of its
// model when it carries an offer.
void Reports() {
  // A duty, the model whose report is written (the first listed when none) and whether with an energy cost.
  const struct {
    const char* Json;
    const char* Model;
    bool Cost;
  } duties[] = {
      {R"({"format":"quorin-duty","version":1,"type":"flow","entries":{"air":"90","air-available":"250","inlet":"100","outlet":"200","flow":"10"},"offer":{"reference":"Q-2027-0030","customer":"Northwind Industrial Gases","project":"Enquiry 7780","engineer":"A. Engineer","validUntil":"2027-03-31"}})",
       "KVD-4", true},
      {R"({"format":"quorin-duty","version":1,"type":"flow","entries":{"air":"150","air-available":"3000","inlet":"87","outlet":"25000","flow":"0.3"},"offer":{"reference":"Q-2027-0031","revision":"B","customer":"Northwind Industrial Gases, Research and Test Centre, Building 4","project":"Enquiry 7781: 25000 psi test bench","engineer":"A. Engineer","validUntil":"2027-03-31"}})",
       nullptr, false},
      {R"({"format":"quorin-duty","version":1,"type":"flow","entries":{"air":"90","air-available":"2500","inlet":"100","outlet":"200","flow":"200"}})",
       nullptr, false},
      {R"({"format":"quorin-duty","version":1,"type":"flow","metric":true,"gas":6,"entries":{"air":"6.2","air-available":"70000","inlet":"6.9","outlet":"13.8","flow":"5600"},"offer":{"reference":"Q-2027-0032","customer":"Kestrel Nitrogen Services"}})",
       nullptr, false},
      {R"({"format":"quorin-duty","version":1,"type":"fill","entries":{"air":"90","air-available":"2500","inlet":"1000","receiver-start":"1000","receiver-final":"3000","receiver-capacity":"14.5"},"offer":{"reference":"Q-2027-0033","customer":"Harbour Dive Supplies","engineer":"A. Engineer"}})",
       nullptr, false},
      {R"({"format":"quorin-duty","version":1,"type":"fill","metric":true,"entries":{"air":"6","air-available":"7000","inlet":"70","receiver-start":"70","receiver-final":"200","receiver-capacity":"400"},"offer":{"reference":"Q-2027-0035","customer":"Kestrel Nitrogen Services","engineer":"A. Engineer"}})",
       nullptr, false},
      {R"({"format":"quorin-duty","version":1,"type":"transfer","answers":"yes","entries":{"air":"90","air-available":"3000","supply-start":"2200","supply-min":"100","supply-capacity":"7.5","receiver-start":"200","receiver-final":"2500","receiver-capacity":"1"},"offer":{"reference":"Q-2027-0034","revision":"A","customer":"Fenwick Cylinder Testing","project":"Transfer rig","engineer":"A. Engineer","validUntil":"2027-02-28"}})",
       "KVD-30", false},
      {R"({"format":"quorin-duty","version":1,"type":"empty","metric":true,"answers":"yes","entries":{"air":"6","air-available":"7000","supply-start":"14","supply-min":"2","supply-capacity":"400","outlet":"20"},"offer":{"customer":"Lowland Gas Recovery"}})",
       nullptr, false},
  };
  int dutyNumber = 0;
  for (const auto& duty : duties) {
    ++dutyNumber;
    const DutyReading reading = ReadDutyJson(QByteArray(duty.Json));
    // A duty that could not be read gets an empty run, so the one test of Search below catches
    // both an unreadable duty and a run without a search. Past that test reading.Duty can be
    // dereferenced.
    const DutyRun run = reading.Duty ? RunDuty(*reading.Duty, ListFontMeasure()) : DutyRun{};
    if (!run.Search) {
      std::fprintf(stderr, "report duty %d: %s\n", dutyNumber, qPrintable(reading.Message + run.Message));
      std::exit(1);
    }
    ReportBasis basis;
    basis.Outcome = *run.Search;
    basis.EntryTexts = CorrectedEntryTexts(*reading.Duty, basis.Outcome);
    basis.Office = Shared.Offices[1];
    // A fixed date, since the current one would make reports from different days differ.
    basis.Date = QStringLiteral("15/12/2026");
    basis.Offer = reading.Duty->Offer;
    if (duty.Cost) basis.Tariff = EnergyTariff{20, false, 0.15, QStringLiteral("EUR")};
    const QString prefix = outDir + QStringLiteral("/reports/duty%1-").arg(dutyNumber);
    // Shared by both report types, which is why the report and its print function are generic.
    // Each call uses a fresh printer with its own PDF path and does not go through dialogs or
    // NextPdf. Any end other than Written stops the program.
    const auto print = [&](const QString& name, const auto& report, auto printReport) {
      platform::Printer printer;
      printer.SetPdfOutput(prefix + name);
      if (printReport(printer, report).End != ReportEnd::Written) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(prefix + name));
        std::exit(1);
      }
    };
    // front() below needs at least one result. The third duty carries no offer, so it gets
    // arrangement reports only.
    if (!basis.Offer.Empty() && !basis.Outcome.Results.empty()) {
      DutyReport report;
      static_cast<ReportBasis&>(report) = basis;
      report.Model = basis.Outcome.Results.front().Model;
      // Looks for the named model among the results, ignoring blanks around the designation. With
      // no name or no match, the first result's model stays.
      for (const SelectionResult& r : basis.Outcome.Results)
        if (duty.Model && r.Designation.trimmed() == QLatin1String(duty.Model)) report.Model = r.Model;
      print(QStringLiteral("model%1.pdf").arg(report.Model, 2, 10, QLatin1Char('0')), report, PrintDutyReport);
    }
    const ArrangementList list = FindArrangements(basis.Outcome, kDefaultMaxUnits, 2);
    for (size_t k = 0; k < list.Listed.size(); ++k) {
      ArrangementReport report;
      static_cast<ReportBasis&>(report) = basis;
      report.Chosen = list.Listed[k];
      // Files count from 1 while k counts from 0, so the third duty's first arrangement is
      // "reports/duty3-arrangement1.pdf".
      notes << QStringLiteral("reports/duty%1-arrangement%2: ").arg(dutyNumber).arg(k + 1) + report.Chosen.Name();
      print(QStringLiteral("arrangement%1.pdf").arg(k + 1), report, PrintArrangementReport);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: picture_grabs OUTDIR\n");
    return 2;
  }
  // Must come before QApplication is constructed, which is when Qt picks its platform plugin.
  // Offscreen lets the forms run without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Fixes the decimal point so that printed numbers do not vary with the machine's locale.
  platform::SetDecimalSeparator(QLatin1Char('.'));
  outDir = QString::fromLocal8Bit(argv[1]);
  for (const char* sub : {"graphs-screen", "selection", "chart", "gas", "reports"})
    QDir(outDir).mkpath(QLatin1String(sub));
  auto owned = std::make_unique<GrabDialogs>();
  // Taken before the move, which leaves owned null.
  dialogs = owned.get();
  platform::SetAppDialogs(std::move(owned));
  InitialiseSharedState();
  FillBuiltInOffices();

  {
    // Each form is given a pointer to the one before it, so this order matters; at the end of the
    // block they are destroyed in reverse, the dependent ones first.
    TgbGraph1Form graphForm;
    TimageDisplayForm display(&graphForm);
    TgasBoostSelectionForm selection(&display);
    GraphScreen(graphForm);
    SelectionScreens(selection, display);
  }
  ChartScreen();
  GasScreen();
  Reports();
  Write(QStringLiteral("notes.txt"), notes.join(QLatin1Char('\n')).toUtf8() + '\n');
  return 0;
}
