// The information screens and the model selection chart in the running
// program: each opens from its menu button and "Main &Menu" (Alt+M) closes it;
// the chart opens the program's own model letter and multi pump screens.
#include <QPushButton>
#include <QTest>

#include "app/form_set.h"
#include "controls/interval_timer.h"
#include "app/main_form.h"
#include "screens/applications_form.h"
#include "screens/general_description_form.h"
#include "screens/model_letter_code_form.h"
#include "screens/model_selection_chart_form.h"
#include "screens/multi_pump_form.h"
#include "tests/app/app_fixture.h"
#include "tests/support/modal_dialog.h"

namespace {

// Each test gets its own form set, built after the base fixture has pointed the program at a fresh
// folder.
class InformationScreensTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    forms_ = StartUp(Options());
    main_ = &forms_->MainForm();
    // Interval 0 stops the timer only until the window is shown, since showing starts the
    // slideshow again.
    main_->ProductDisplayTimer->SetInterval(0);
  }
  void TearDown() override {
    // The forms go before the base resets the folder and the shared state they were started with.
    forms_.reset();
    AppFixture::TearDown();
  }
  std::unique_ptr<FormSet> forms_;
  TGasBoostMainForm* main_ = nullptr;
};

TEST_F(InformationScreensTest, EachOpensFromItsMenuButtonAndAltMCloses) {
  const struct {
    QPushButton* Button;
    QDialog* Screen;
  } cases[] = {
      {main_->ApplicationsBitBtn, forms_->Find<TgbApplicationsForm>()},
      {main_->GeneralDescriptionBitBtn, forms_->Find<TgbGeneralDescriptionForm>()},
      {main_->ModelSelectionChartBitBtn, forms_->Find<TgbModelSelectionChartForm>()},
  };
  main_->show();
  for (const auto& c : cases) {
    ASSERT_NE(c.Screen, nullptr) << c.Button->text().toStdString();
    // Starts as false, so the check below also fails if the guard's callback never ran.
    bool slideshowStopped = false;
    {
      // The guard must be in place before the click: the screen is modal, so click() returns only
      // once the callback's Alt+M has closed it.
      ModalGuard guard(*c.Screen, [&] {
        slideshowStopped = !main_->SlideshowEnabled;
        QTest::keyClick(c.Screen, Qt::Key_M, Qt::AltModifier);
      });
      c.Button->click();
    }
    EXPECT_TRUE(slideshowStopped) << c.Button->text().toStdString();
    EXPECT_FALSE(c.Screen->isVisible()) << c.Button->text().toStdString();
    EXPECT_TRUE(main_->SlideshowEnabled);
  }
}

TEST_F(InformationScreensTest, TheChartOpensTheProgramsModelLetterAndMultiPumpScreens) {
  auto* chart = forms_->Find<TgbModelSelectionChartForm>();
  ASSERT_NE(chart, nullptr);
  // Addresses are compared, not contents: the chart must hand out the very form the form set
  // holds, not a second one.
  EXPECT_EQ(&chart->ModelLetterDialog(), forms_->Find<TmodelLetterCodeForm>());
  EXPECT_EQ(&chart->MultiPumpDialog(), forms_->Find<TMultiPumpForm>());
}

}  // namespace
