// "Report..." on the selection screen: its place and key, the model it reports, the
// graph it shows, and the dialog that writes the report and keeps its settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "controls/tab_list_box.h"
#include "graphs/gb_graph1_form.h"
#include "graphs/image_display_form.h"
#include "performance/graph_drawing.h"
#include "platform/app_paths.h"
#include "report/duty_report_form.h"
#include "selection/selection_form.h"
#include "tests/report/report_test_support.h"
#include "tests/support/failing_output.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_dialogs.h"

namespace {

// One call of the report action, held as copies, so that a test can still read it after the click
// has returned and the form has moved on.
struct Request {
  SearchOutcome Outcome;
  std::array<QString, kSelectionEntryCount> Texts;
  int Model = 0;
};

class ReportButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiseSharedState();
    FillBuiltInOffices();
    platform::SetExecutableDir(dir.path());  // where the dialog keeps its settings
    graph = std::make_unique<TgbGraph1Form>();
    display = std::make_unique<TimageDisplayForm>(graph.get());
    form = std::make_unique<TgasBoostSelectionForm>(display.get());
    form->SetReportAction([this](const SearchOutcome& o, const std::array<QString, kSelectionEntryCount>& t, int m) {
      requests.push_back({o, t, m});
    });
    form->show();
  }
  void TearDown() override {
    platform::SetExecutableDir(QString());
    platform::NoteFileFolder(QString());
  }

  // Lists the screen's default duty of `type` and picks the line of the first listed model.
  const SelectionResult& ListAndPick(void (TgasBoostSelectionForm::*type)()) {
    (form.get()->*type)();
    // The click runs the search; the outcome read on the next line is the one the list now shows.
    form->ListSelectionsBitBtn->click();
    const SearchOutcome& outcome = form->LastOutcome();
    EXPECT_FALSE(outcome.Results.empty());
    // Line n of the list stands for Results[n], so index 0 picks the same model that is returned.
    form->SelectionTabListBox->SetItemIndex(0);
    // A reference into the outcome's own list: a caller that keeps the result takes a copy, since
    // the next listing may replace it.
    return outcome.Results.front();
  }

  // Members go in reverse order: the selection screen before the display it points to, the display
  // before the graph form, and the folder last.
  QTemporaryDir dir;
  ScopedRecordingDialogs dialogs;
  std::unique_ptr<TgbGraph1Form> graph;
  std::unique_ptr<TimageDisplayForm> display;
  std::unique_ptr<TgasBoostSelectionForm> form;
  std::vector<Request> requests;
};

TEST_F(ReportButtonTest, SitsInTheFreeStripWithAKeyOfItsOwn) {
  QPushButton* button = form->ReportBitBtn;
  EXPECT_EQ(button->text(), "&Report...");
  EXPECT_EQ(button->geometry(), QRect(576, 544, 81, 29));
  // QRect::right() is left + width - 1, so the first free pixel is one further on; the buttons may
  // touch but not overlap.
  EXPECT_GE(button->geometry().left(), form->ListSelectionsBitBtn->geometry().right() + 1);
  EXPECT_LT(button->geometry().right(), form->MainMenuBitBtn->geometry().left());
  // Nothing else on the screen where it is, and no other caption with its key.
  for (QWidget* other : form->findChildren<QWidget*>()) {
    // Only direct children of the form are compared, because a nested widget's geometry is
    // relative to its own parent and would not match the button's coordinates.
    if (other == button || !other->isVisibleTo(form.get()) || other->parentWidget() != form.get()) continue;
    EXPECT_FALSE(other->geometry().intersects(button->geometry())) << other->objectName().toStdString();
  }
  for (QPushButton* other : form->findChildren<QPushButton*>()) {
    if (other == button) continue;
    // An ampersand marks the key of a caption, and Alt+R does not depend on case, so both "&R" and
    // "&r" would clash.
    EXPECT_FALSE(other->text().contains(QRegularExpression("&[Rr]"))) << other->text().toStdString();
  }
  // The keyboard reaches it after the graph button and goes on to the main menu.
  EXPECT_EQ(form->DrawGraphBitBtn->nextInFocusChain(), button);
  EXPECT_EQ(button->nextInFocusChain(), form->MainMenuBitBtn);
}

// Two ways to have no model: nothing picked at all, then a picked line that is no result, since no
// search has been listed. Each click gives one message and one beep, and the action is not called.
TEST_F(ReportButtonTest, WithoutAPickedModelItSaysNoPumpSelected) {
  form->ReportBitBtn->click();
  form->SelectionTabListBox->SetItemIndex(4);  // an instruction line
  form->ReportBitBtn->click();
  EXPECT_EQ(dialogs->Texts(), QStringList({"No pump selected", "No pump selected"}));
  EXPECT_EQ(dialogs->Beeps, 2);
  EXPECT_TRUE(requests.empty());
}

TEST_F(ReportButtonTest, ReportsThePickedModelOfTheListedSearchWithTheEntriesAsTyped) {
  // The leading blank and the ".0" tell the typed text from the value read: the duty must hold 90
  // while the entry text stays " 90.0".
  form->pAirDrivePsiEdit->setText(" 90.0");
  const SelectionResult picked = ListAndPick(&TgasBoostSelectionForm::systemAImageClick);
  // Moves the pick from the first line to the third, so a report that took the first result
  // whatever was picked would fail here.
  form->SelectionTabListBox->SetItemIndex(2);
  form->ReportBitBtn->click();
  ASSERT_EQ(requests.size(), 1u);
  const Request& r = requests.front();
  EXPECT_EQ(r.Model, form->LastOutcome().Results[2].Model);
  EXPECT_EQ(r.Outcome.Results.size(), form->LastOutcome().Results.size());
  EXPECT_EQ(r.Outcome.Duty.AirDrive, 90);
  EXPECT_EQ(r.Texts[static_cast<size_t>(SelectionEntry::AirDrive)], " 90.0");
  // The flow was not touched, so this is the screen's own default text, passed on with its two
  // decimals.
  EXPECT_EQ(r.Texts[static_cast<size_t>(SelectionEntry::FlowRequired)], "10.00");
  (void)picked;
}

// The report's graph is the one the Selected Model display shows after "Show Graph"
// for the same pick, on every type, and in metric units after "Flip Units".
TEST_F(ReportButtonTest, TheReportsGraphIsWhatShowGraphShows) {
  using Type = void (TgasBoostSelectionForm::*)();
  const Type types[] = {&TgasBoostSelectionForm::systemAImageClick, &TgasBoostSelectionForm::systemBImageClick,
                        &TgasBoostSelectionForm::systemCImageClick, &TgasBoostSelectionForm::systemDImageClick};
  for (const Type type : types) {
    // A copy, because the form's outcome is searched anew on each turn of the loop.
    const SelectionResult chosen = ListAndPick(type);
    SCOPED_TRACE(chosen.Designation.toStdString());
    // Set before the click below, so that the step which presses OK is ready when the display
    // opens; otherwise nothing would close it.
    ModalGuard guard(*display, [&] { display->OkBitBtn->click(); });
    form->DrawGraphBitBtn->click();
    platform::Picture printed(kGraphImageWidth, kGraphImageHeight);
    // Paints the report's graph on a picture of the display's size, so the two images can be
    // compared pixel by pixel.
    PaintGraph(printed, ComputeGraphContent(ReportGraphSettings(form->LastOutcome(), chosen)));
    EXPECT_EQ(printed.Image, display->PerformanceGraphImage.Image);
  }
  // A metric duty's report shows the graph in bar and l/min, as Flip Units does.
  form->metricImperialUnitsBitBtnClick();
  const SelectionResult chosen = ListAndPick(&TgasBoostSelectionForm::systemAImageClick);
  ModalGuard guard(*display, [&] {
    // The flip has to come before OK, so that the image left behind in the display is the flipped
    // one.
    display->flipUnitsBitBtn->click();
    display->OkBitBtn->click();
  });
  form->DrawGraphBitBtn->click();
  // Makes sure the flip ended on the metric graph; without it the comparison below could fail for
  // a reason that has nothing to do with the report.
  ASSERT_EQ(Shared.DisplayState, kDisplayGraphMetric);
  platform::Picture printed(kGraphImageWidth, kGraphImageHeight);
  PaintGraph(printed, ComputeGraphContent(ReportGraphSettings(form->LastOutcome(), chosen)));
  EXPECT_EQ(printed.Image, display->PerformanceGraphImage.Image);
}

// Puts the real dialog behind the button in place of the recording action, so `requests` stays
// empty in these tests. Each test passes in the steps a user would take while the dialog is open.
class ReportDialogTest : public ReportButtonTest {
 protected:
  // The report the button asks for, through the dialog.
  void OpenDialog(std::function<void(TDutyReportForm&)> step) {
    ListAndPick(&TgasBoostSelectionForm::systemAImageClick);
    ModalGuard guard([&](QDialog& d) {
      // The guard hands over a plain QDialog; the cast proves that the report dialog is the one
      // that opened, before the step uses its controls.
      auto* dialog = qobject_cast<TDutyReportForm*>(&d);
      ASSERT_NE(dialog, nullptr);
      step(*dialog);
      // A step may leave the dialog open, as after a refused entry; rejecting it lets the button's
      // click return.
      if (d.isVisible()) d.reject();
    });
    form->SetReportAction([this](const SearchOutcome& o, const std::array<QString, kSelectionEntryCount>& t, int m) {
      OpenDutyReport(o, t, m, form.get());
    });
    form->ReportBitBtn->click();
  }
};

TEST_F(ReportDialogTest, WritesThePdfAndKeepsTheCostSettingsForNextTime) {
  const QString pdf = dir.filePath("report.pdf");
  OpenDialog([&](TDutyReportForm& d) {
    EXPECT_EQ(d.windowTitle(), kDutyReportCaption);
    EXPECT_EQ(d.OfficeComboBox->currentIndex(), Shared.OfficeIndex);
    EXPECT_TRUE(d.FileRadioButton->isChecked());
    EXPECT_EQ(d.FileEdit->text(),
              QDir::home().filePath(d.Report().Outcome.Results.front().Designation.trimmed() + " duty report.pdf"));
    EXPECT_FALSE(d.PowerEdit->isEnabled());  // no energy cost until asked for
    dialogs->FileNames.push_back(pdf);
    d.BrowseBitBtn->click();
    EXPECT_EQ(d.FileEdit->text(), pdf);
    d.OfficeComboBox->setCurrentIndex(4);
    d.EnergyCheckBox->setChecked(true);
    d.PowerEdit->setText("18");
    d.PriceEdit->setText("0.3");
    d.CurrencyEdit->setText("GBP");
    d.WriteBitBtn->click();
    EXPECT_FALSE(d.isVisible());
  });
  // It says where the report is, and nothing else.
  ASSERT_EQ(dialogs->Texts(), QStringList{kReportWrittenTo.arg(pdf)});
  EXPECT_EQ(dialogs->Messages[0].Kind, platform::MessageKind::Information);
  EXPECT_EQ(dialogs->Beeps, 0);
  EXPECT_EQ(PdfPages(pdf), 3);
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(Shared.Offices[4][1]));
  EXPECT_TRUE(text.contains("18.00 kW per 100 scfm"));
  EXPECT_TRUE(text.contains("GBP"));

  // The next report starts from them, in the folder of the last.
  OpenDialog([&](TDutyReportForm& d) {
    EXPECT_EQ(QFileInfo(d.FileEdit->text()).absolutePath(), dir.path());
    EXPECT_TRUE(d.EnergyCheckBox->isChecked());
    EXPECT_EQ(d.PowerEdit->text(), "18");
    EXPECT_EQ(d.PriceEdit->text(), "0.3");
    EXPECT_EQ(d.CurrencyEdit->text(), "GBP");
    d.CancelBitBtn->click();
  });
  // A metric duty shows the kept power in its own units.
  form->metricImperialUnitsBitBtnClick();
  OpenDialog([](TDutyReportForm& d) {
    EXPECT_TRUE(d.PowerUnitLabel->text().contains(QString::fromUtf8("Nm³/min")));
    EXPECT_EQ(d.PowerEdit->text(), EntryText(18 * 1000 / kLitresPerCubicFoot / 100, 2));
    d.CancelBitBtn->click();
  });
}

// Three failed attempts in one dialog: a power that is no number, a file name of blanks only, and
// an output that runs out of space. Each adds one message, checked in that order after the dialog
// has closed.
TEST_F(ReportDialogTest, BadEntriesAndFailingOutputsKeepTheDialogOpenWithTheReason) {
  OpenDialog([&](TDutyReportForm& d) {
    d.EnergyCheckBox->setChecked(true);
    d.PowerEdit->setText("lots");
    d.PriceEdit->setText("0.2");
    d.WriteBitBtn->click();
    EXPECT_TRUE(d.isVisible());
    d.PowerEdit->setText("20");
    d.FileEdit->setText("  ");
    d.WriteBitBtn->click();
    EXPECT_TRUE(d.isVisible());
    d.FileEdit->setText(dir.filePath("full.pdf"));
    {
      // The full disk lasts for this block only, so the checks that follow run with normal output
      // again.
      ScopedDiskFull full(4096);
      d.WriteBitBtn->click();
    }
    EXPECT_TRUE(d.isVisible());
  });
  ASSERT_EQ(dialogs->Messages.size(), 3u);
  EXPECT_EQ(dialogs->Messages[0].Text, "lots is not valid value");
  EXPECT_EQ(dialogs->Messages[1].Text, kNoReportFile);
  EXPECT_EQ(dialogs->Messages[2].Text, kReportFailed + "\r(No space left on device)");
  EXPECT_EQ(dialogs->Messages[2].Kind, platform::MessageKind::Error);
  // A report that breaks off part-way must not leave a half-written PDF behind.
  EXPECT_FALSE(QFile::exists(dir.filePath("full.pdf")));
  EXPECT_FALSE(QFile::exists(dir.filePath(kReportSettingsFile)));  // nothing kept from a report not written
}

TEST_F(ReportDialogTest, ToThePrinterThroughThePrintDialog) {
  const QString pdf = dir.filePath("printed.pdf");
  dialogs->PdfPath = pdf;  // where the recorder's print dialog sends it
  dialogs->PrinterChoices = {false, true};
  OpenDialog([&](TDutyReportForm& d) {
    d.PrinterRadioButton->setChecked(true);
    EXPECT_FALSE(d.FileEdit->isEnabled());
    d.WriteBitBtn->click();  // cancelled: back to the dialog
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(QFile::exists(pdf));
    d.WriteBitBtn->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(PdfPages(pdf), 3);
  // The print dialog's file is where this report is.
  EXPECT_EQ(dialogs->Texts(), QStringList{kReportWrittenTo.arg(pdf)});
}

// The offer's fields: typed per report, the engineer kept with the settings for the next.
TEST_F(ReportDialogTest, TheOfferHeadsTheReportAndTheEngineerIsKept) {
  const QString pdf = dir.filePath("offer.pdf");
  OpenDialog([&](TDutyReportForm& d) {
    for (QLineEdit* edit :
         {d.CustomerEdit, d.ProjectEdit, d.ReferenceEdit, d.RevisionEdit, d.EngineerEdit, d.ValidUntilEdit})
      EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    // The new controls stand apart from each other and from the old ones, inside the dialog.
    const QList<QWidget*> controls = d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* a : controls) {
      EXPECT_TRUE(d.rect().contains(a->geometry())) << a->objectName().toStdString();
      for (QWidget* b : controls) {
        if (a == b || !a->isVisibleTo(&d) || !b->isVisibleTo(&d)) continue;
        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
            << a->objectName().toStdString() << " " << b->objectName().toStdString();
      }
    }
    EXPECT_EQ(d.CustomerEdit->maxLength(), OfferFieldLength(OfferField::Customer));
    d.FileEdit->setText(pdf);
    d.CustomerEdit->setText("Northwind Gas");
    d.ProjectEdit->setText("Enquiry 7781");
    d.ReferenceEdit->setText("Q-2027-0147");
    d.RevisionEdit->setText("B");
    d.EngineerEdit->setText("A. Engineer");
    // A date that is none: refused by the field's name, the caret put in it.
    d.ValidUntilEdit->setText("31/03/2027");
    d.WriteBitBtn->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), d.ValidUntilEdit);
    EXPECT_FALSE(QFile::exists(pdf));
    d.ValidUntilEdit->setText("2027-03-31");
    d.WriteBitBtn->click();
    EXPECT_FALSE(d.isVisible());
  });
  ASSERT_EQ(dialogs->Messages.size(), 2u);
  EXPECT_EQ(dialogs->Messages[0].Text, R"(Valid until "31/03/2027" is not a date: give YYYY-MM-DD)");
  const QString first = PdfText(pdf).split('\f').value(0);
  for (const char* given : {"Northwind Gas", "Enquiry 7781", "Q-2027-0147, revision B", "A. Engineer", "2027-03-31"})
    EXPECT_TRUE(first.contains(given)) << given;
  EXPECT_TRUE(first.contains(QRegularExpression("Ref\\. Q-2027-0147\\s+rev\\. B")));

  // The next enquiry starts with the engineer only.
  OpenDialog([&](TDutyReportForm& d) {
    EXPECT_EQ(d.EngineerEdit->text(), "A. Engineer");
    EXPECT_TRUE(d.CustomerEdit->text().isEmpty());
    EXPECT_TRUE(d.ReferenceEdit->text().isEmpty());
    EXPECT_TRUE(d.ValidUntilEdit->text().isEmpty());
    d.CancelBitBtn->click();
  });
}

// The arrangements' list opens the same dialog for an arrangement, and it writes the arrangement's report.
TEST_F(ReportDialogTest, AnArrangementsReportThroughTheSameDialog) {
  const ReportBasis basis = BasisOf(FlowDutyOf(90, 2500, 100, 200, 200));
  const std::vector<Arrangement> listed = FindArrangements(basis.Outcome).Listed;
  ASSERT_FALSE(listed.empty());
  const QString pdf = dir.filePath("arrangement.pdf");
  ModalGuard guard([&](QDialog& d) {
    auto* dialog = qobject_cast<TDutyReportForm*>(&d);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(QFileInfo(dialog->FileEdit->text()).fileName(), listed.front().Name() + " duty report.pdf");
    dialog->FileEdit->setText(pdf);
    dialog->WriteBitBtn->click();
    if (d.isVisible()) d.reject();
  });
  OpenArrangementReport(basis.Outcome, basis.EntryTexts, listed.front(), form.get());
  EXPECT_EQ(dialogs->Texts(), QStringList{kReportWrittenTo.arg(pdf)});
  EXPECT_TRUE(PdfText(pdf).contains(
      QRegularExpression("The arrangement:\\s+" + QRegularExpression::escape(listed.front().Name()))));
  // One that cannot be reported opens nothing.
  Arrangement none;
  OpenArrangementReport(basis.Outcome, basis.EntryTexts, none, form.get());
  EXPECT_EQ(dialogs->Texts().last(), kArrangementNotReportable);
}

// "PDF &file"'s key, from the printer option: the file chosen, and what the user
// types next is the path, not lost on the radio button.
TEST_F(ReportDialogTest, ThePdfFileKeyChoosesTheFileAndTakesTheTypedPath) {
  const QString pdf = dir.filePath("typed.pdf");
  OpenDialog([&](TDutyReportForm& d) {
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.PrinterRadioButton->setChecked(true);
    d.PrinterRadioButton->setFocus();
    ASSERT_FALSE(d.FileEdit->isEnabled());
    QTest::keyClick(&d, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(d.FileRadioButton->isChecked());
    EXPECT_TRUE(d.FileEdit->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), d.FileEdit);
    QTest::keyClicks(QApplication::focusWidget(), pdf);  // replaces the suggestion, as a field reached by key does
    EXPECT_EQ(d.FileEdit->text(), pdf);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(PdfPages(pdf), 3);
  EXPECT_EQ(dialogs->Texts(), QStringList{kReportWrittenTo.arg(pdf)});
}

}  // namespace
