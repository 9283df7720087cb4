// The program's own wiring of the duty report: the selection screen's arrangements
// dialog shows "Report..." and opens the report's dialog for the picked arrangement;
// the dialog starts from the opened duty's "offer".
#include <QLineEdit>
#include <QPushButton>

#include "app/form_set.h"
#include "app/main_form.h"
#include "controls/interval_timer.h"
#include "controls/tab_list_box.h"
#include "report/duty_report_form.h"
#include "selection/arrangements_form.h"
#include "selection/selection_form.h"
#include "tests/app/app_fixture.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/screen_duties.h"

namespace {

class ReportWiringTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    forms_ = StartUp(Options());
    forms_->MainForm().ProductDisplayTimer->SetInterval(0);
  }
  void TearDown() override {
    forms_.reset();
    AppFixture::TearDown();
  }
  std::unique_ptr<FormSet> forms_;
};

TEST_F(ReportWiringTest, TheArrangementsDialogOpensTheReportOfThePickedArrangement) {
  auto* selection = forms_->Find<TgasBoostSelectionForm>();
  ASSERT_NE(selection, nullptr);
  TArrangementsForm& dialog = selection->ArrangementsDialog();
  dialog.ShowArrangements(RunSelection(FlowDutyOf(150, 3000, 87, 25000, 0.3), nullptr, ListFontMeasure()), {});
  ASSERT_FALSE(dialog.Arrangements().Listed.empty());
  EXPECT_FALSE(dialog.ReportBitBtn->isHidden());
  dialog.ArrangementsListBox->SetItemIndex(0);
  dialog.ArrangementsListBoxClick();
  QString opened;
  {
    ModalGuard guard([&](QDialog& report) {
      opened = report.windowTitle();
      report.reject();
    });
    dialog.ReportBitBtn->click();
  }
  EXPECT_EQ(opened, kDutyReportCaption);
}

// A saved duty (Ctrl+O) that carries an "offer": the report's dialog of a listed model
// and of an arrangement starts from it, and the duty saved again keeps it.
TEST_F(ReportWiringTest, TheReportDialogStartsFromTheOpenedDutysOffer) {
  auto* selection = forms_->Find<TgasBoostSelectionForm>();
  ASSERT_NE(selection, nullptr);
  TypedDuty duty;  // the screen's opening duty: it lists KVD-4 among others
  duty.Offer.Customer = QStringLiteral("Northwind Gas");
  duty.Offer.Reference = QStringLiteral("Q-2026-0147");
  duty.Offer.ValidUntil = QStringLiteral("2027-03-31");
  selection->ShowDuty(duty);
  ASSERT_FALSE(selection->LastOutcome().Results.empty());
  EXPECT_EQ(selection->ScreenDuty().Offer, duty.Offer);

  struct Shown {
    QString Customer, Reference, ValidUntil, Project;
  };
  const auto reportOpened = [](QPushButton* button) {
    Shown shown;
    ModalGuard guard([&](QDialog& dialog) {
      auto* report = qobject_cast<TDutyReportForm*>(&dialog);
      if (report)
        shown = {report->CustomerEdit->text(), report->ReferenceEdit->text(), report->ValidUntilEdit->text(),
                 report->ProjectEdit->text()};
      dialog.reject();
    });
    button->click();
    return shown;
  };
  selection->SelectionTabListBox->SetItemIndex(0);
  const Shown model = reportOpened(selection->ReportBitBtn);
  EXPECT_EQ(model.Customer, "Northwind Gas");
  EXPECT_EQ(model.Reference, "Q-2026-0147");
  EXPECT_EQ(model.ValidUntil, "2027-03-31");
  EXPECT_EQ(model.Project, "");

  TArrangementsForm& arrangements = selection->ArrangementsDialog();
  arrangements.ShowArrangements(selection->LastOutcome(), {});
  ASSERT_FALSE(arrangements.Arrangements().Listed.empty());
  arrangements.ArrangementsListBox->SetItemIndex(0);
  arrangements.ArrangementsListBoxClick();
  EXPECT_EQ(reportOpened(arrangements.ReportBitBtn).Customer, "Northwind Gas");

  // A duty without one leaves the offer empty again.
  selection->ShowDuty(TypedDuty{});
  selection->SelectionTabListBox->SetItemIndex(0);
  EXPECT_EQ(reportOpened(selection->ReportBitBtn).Customer, "");
}

}  // namespace
