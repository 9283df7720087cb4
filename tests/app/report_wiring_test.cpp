// The program's own wiring of the duty report: the selection screen's arrangements
// dialog shows "Report..." and opens the report's dialog for the picked arrangement.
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

}  // namespace
