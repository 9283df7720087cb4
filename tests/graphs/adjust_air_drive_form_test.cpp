#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "catalogue/numeric_entry.h"
#include "controls/form_style.h"
#include "graphs/adjust_air_drive_form.h"
#include "tests/graphs/graphs_test_support.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_dialogs.h"

namespace {

class AdjustDialogTest : public ::testing::Test {
 protected:
  // The dialog as the screen opens it for `model` with the graph at `air` and `inlet` psig.
  void Open(int model, double air, double inlet, bool metric = false) {
    StartUpState();
    LoadModel(model);
    Shared.ModelIndex = model;
    Shared.AirDrivePressure = air;
    Shared.InletPressure = inlet;
    Shared.DisplayState = metric ? kDisplayGraphMetric : kDisplayGraphImperial;
    dialog.SetMetric(metric);
    dialog.FormShow();
  }
  // Types into an edit as a user does: every change is checked as it happens.
  void Type(QLineEdit* edit, const QString& text) {
    edit->clear();
    edit->setFocus();
    QTest::keyClicks(edit, text);
  }
  QString AirText() const { return dialog.AdjustAirDrivePsiEdit->text(); }
  QString InletText() const { return dialog.AdjustInletPsiEdit->text(); }

  ScopedRecordingDialogs dialogs;
  TGBAdjustAirDriveForm dialog;
};

TEST_F(AdjustDialogTest, ShowsTheModelsLimitsAndTheGraphsPressures) {
  Open(18, 90, 200);  // KVT-7/15: inlet limit six times the air drive
  EXPECT_EQ(dialog.windowTitle(), "Adjust operating conditions");
  EXPECT_EQ(dialog.pumpModelLabel->text(), "KVT-7/15 ");
  EXPECT_EQ(dialog.maxAirBarLabel->text(), "10.3 barg");
  EXPECT_EQ(dialog.maxAirPsiLabel->text(), "( 150 psig )");
  EXPECT_EQ(dialog.minInletBarLabel->text(), "1.7 barg");
  EXPECT_EQ(dialog.minInletPsiLabel->text(), "( 25 psig )");
  // 6 x 90 x 0.75 with the dialog's own air value.
  EXPECT_EQ(dialog.maxInletBarLabel->text(), "27.9 barg");
  EXPECT_EQ(dialog.maxInletPsiLabel->text(), "( 405 psig )");
  EXPECT_EQ(dialog.psiBarLabel1->text(), "psig");
  EXPECT_EQ(AirText(), "90");
  EXPECT_EQ(InletText(), "200");
  EXPECT_EQ(dialog.AdjustAirDrivePsiEdit->maxLength(), 4);
  EXPECT_EQ(dialog.AdjustInletPsiEdit->maxLength(), 5);
  EXPECT_TRUE(dialogs->Messages.empty());
}

TEST_F(AdjustDialogTest, AirSpinStepsWholePsigWithinTheLimits) {
  struct Case {
    double Start;
    bool Up;
    int Presses;
    double Expected;
    QString Shown;
  };
  const Case cases[] = {
      {89.7, true, 1, 90, "90"},    // truncated first, then one up
      {89.7, true, 2, 91, "91"},
      {150, true, 1, 150, "150"},   // at the model's maximum nothing changes
      {149.5, true, 3, 150, "150"},
      {40, false, 1, 40, "40"},     // at the minimum nothing changes
      {41.9, false, 1, 40, "40"},
      {90.2, false, 1, 89, "89"},
  };
  for (const Case& c : cases) {
    Open(1, c.Start, 700);
    for (int i = 0; i < c.Presses; ++i) {
      if (c.Up)
        dialog.airDrivePsiSpinButtonUpClick();
      else
        dialog.airDrivePsiSpinButtonDownClick();
    }
    EXPECT_DOUBLE_EQ(dialog.DialogAirPressure, c.Expected) << c.Start;
    EXPECT_EQ(AirText(), c.Shown) << c.Start;
  }
}

TEST_F(AdjustDialogTest, SpinButtonsStepOnClickWithoutTakingTheFocus) {
  Open(1, 90, 700);
  dialog.show();
  dialog.activateWindow();
  QApplication::setActiveWindow(&dialog);
  dialog.AdjustAirDrivePsiEdit->setFocus();
  QTest::mouseClick(dialog.airDrivePsiSpinButton->UpButton(), Qt::LeftButton);
  EXPECT_EQ(AirText(), "91");
  QTest::mouseClick(dialog.inletPsiSpinButton->DownButton(), Qt::LeftButton);
  EXPECT_EQ(InletText(), "699");
  EXPECT_TRUE(dialog.AdjustAirDrivePsiEdit->hasFocus());
  dialog.hide();
}

TEST_F(AdjustDialogTest, MetricShowsBarAndStillStepsOnePsig) {
  Open(1, 90, 700, true);
  EXPECT_EQ(AirText(), "6.2");
  EXPECT_EQ(InletText(), "48.3");
  EXPECT_EQ(dialog.psiBarLabel1->text(), "barg");
  EXPECT_EQ(dialog.psiBarLabel2->text(), "barg");
  dialog.airDrivePsiSpinButtonUpClick();
  EXPECT_DOUBLE_EQ(dialog.DialogAirPressure, 91);
  EXPECT_EQ(AirText(), "6.3");  // about 0.07 bar more
  dialog.airDrivePsiSpinButtonUpClick();
  EXPECT_DOUBLE_EQ(dialog.DialogAirPressure, 92);  // the bar shown does not hold the steps back
  // Typed bar is taken as bar: 11 bar is above the 150 psig maximum.
  Type(dialog.AdjustAirDrivePsiEdit, "11");
  EXPECT_NEAR(dialog.DialogAirPressure, 11 * 14.50377, 1e-9);
  dialog.AdjustAirDrivePsiEditExit();
  EXPECT_EQ(dialogs->Texts(), QStringList{"Air drive pressure is too high!"});
  EXPECT_DOUBLE_EQ(dialog.DialogAirPressure, 150);
  EXPECT_EQ(AirText(), "10.3");
}

TEST_F(AdjustDialogTest, LeavingTheAirEditClampsToTheLimits) {
  struct Case {
    QString Typed;
    QString Message;
    double Value;
  };
  const Case cases[] = {
      {"200", "Air drive pressure is too high!", 150},
      {"39.9", "Air drive pressure is too low!", 40},
      {"40", "", 40},
      {"150", "", 150},
      {"100", "", 100},
  };
  for (const Case& c : cases) {
    Open(1, 90, 700);  // KV-15, 150 psig maximum
    Type(dialog.AdjustAirDrivePsiEdit, c.Typed);
    dialog.AdjustAirDrivePsiEditExit();
    EXPECT_EQ(dialogs->Texts(), c.Message.isEmpty() ? QStringList{} : QStringList{c.Message}) << c.Typed.toStdString();
    if (!c.Message.isEmpty()) {
      EXPECT_EQ(dialogs->Messages.back().Kind, platform::MessageKind::Warning);
      EXPECT_EQ(dialogs->Beeps, 1);
    }
    EXPECT_DOUBLE_EQ(dialog.DialogAirPressure, c.Value) << c.Typed.toStdString();
    EXPECT_EQ(AirText(), FormatFixed(c.Value, 5, 0)) << c.Typed.toStdString();
    dialogs->Messages.clear();
    dialogs->Beeps = 0;
  }
}

TEST_F(AdjustDialogTest, InletLimitsUseTheGraphsAirForChecksAndTheDialogsForLabels) {
  // KVT-7/15 at 90 psig: the dialog allows 6 x 90 x 0.75 = 405 psig.
  Open(18, 90, 404);
  dialog.inletPsiSpinButtonUpClick();
  EXPECT_EQ(InletText(), "405");
  dialog.inletPsiSpinButtonUpClick();
  EXPECT_EQ(InletText(), "405");
  // More air in the dialog moves its label, not the inlet check (the graph's air is still 90).
  for (int i = 0; i < 10; ++i) dialog.airDrivePsiSpinButtonUpClick();
  EXPECT_EQ(dialog.maxInletPsiLabel->text(), "( 450 psig )");
  dialog.inletPsiSpinButtonUpClick();
  EXPECT_EQ(InletText(), "405");

  Type(dialog.AdjustInletPsiEdit, "420");
  dialog.AdjustInletPsiEditExit();
  EXPECT_EQ(dialogs->Texts(), QStringList{"Gas inlet pressure is too high!"});
  EXPECT_DOUBLE_EQ(dialog.DialogInletPressure, 405);
  EXPECT_EQ(InletText(), "405");

  Type(dialog.AdjustInletPsiEdit, "10");
  dialog.AdjustInletPsiEditExit();
  EXPECT_EQ(dialogs->Texts().back(), "Gas inlet pressure is too low!");
  EXPECT_DOUBLE_EQ(dialog.DialogInletPressure, 25);
  EXPECT_EQ(InletText(), "25");
  dialog.inletPsiSpinButtonDownClick();  // at the minimum nothing changes
  EXPECT_EQ(InletText(), "25");
  EXPECT_EQ(dialogs->Beeps, 2);
}

TEST_F(AdjustDialogTest, AtLowAirTheInletMinimumWinsOverItsCeiling) {
  // 8KVT-30/150 at 40 psig: the ceiling 7 x 40 x 0.75 = 210 psig lies below the minimum 250.
  Open(40, 40, 250);
  EXPECT_EQ(dialog.maxInletPsiLabel->text(), "( 210 psig )");
  dialog.inletPsiSpinButtonUpClick();
  EXPECT_EQ(InletText(), "250");
  Type(dialog.AdjustInletPsiEdit, "300");
  dialog.AdjustInletPsiEditExit();
  EXPECT_EQ(dialogs->Texts(), QStringList({"Gas inlet pressure is too high!", "Gas inlet pressure is too low!"}));
  EXPECT_EQ(dialogs->Beeps, 2);
  EXPECT_DOUBLE_EQ(dialog.DialogInletPressure, 250);
  EXPECT_EQ(InletText(), "250");
}

TEST_F(AdjustDialogTest, TextThatIsNoNumberIsReportedAndThePreviousValueStays) {
  Open(1, 90, 700);
  Type(dialog.AdjustAirDrivePsiEdit, "9x");
  // While typing: the number check's message, and the value counts as 0.
  EXPECT_EQ(dialogs->Texts(), QStringList{"9x is not valid value"});
  EXPECT_DOUBLE_EQ(dialog.DialogAirPressure, 0);
  dialog.AdjustAirDrivePsiEditExit();
  EXPECT_EQ(dialogs->Texts().back(), "'9x' is not a valid floating point value");
  EXPECT_DOUBLE_EQ(dialog.DialogAirPressure, 90);
  EXPECT_EQ(AirText(), "90");

  Type(dialog.AdjustInletPsiEdit, "abc");
  dialog.AdjustInletPsiEditExit();
  EXPECT_EQ(dialogs->Texts().back(), "'abc' is not a valid floating point value");
  EXPECT_DOUBLE_EQ(dialog.DialogInletPressure, 700);
  EXPECT_EQ(InletText(), "700");

  // An emptied field is no number either.
  Type(dialog.AdjustInletPsiEdit, "");
  dialog.AdjustInletPsiEditChange();
  dialog.AdjustInletPsiEditExit();
  EXPECT_EQ(dialogs->Texts().back(), "'' is not a valid floating point value");
  EXPECT_EQ(InletText(), "700");
}

TEST_F(AdjustDialogTest, NewGraphSetsTheAirForAllGraphsAndTheInletScaleOfThisModel) {
  Open(1, 90, 700);  // KV-15, reference inlet 700
  const int result = ExecModal(dialog, [this] {
    dialog.airDrivePsiSpinButtonUpClick();
    Type(dialog.AdjustInletPsiEdit, "350");
    dialog.newGraphBitBtn->click();
  });
  EXPECT_EQ(result, form_style::kModalResultYes);
  EXPECT_DOUBLE_EQ(Shared.GraphAirSetting, 91);
  EXPECT_DOUBLE_EQ(Shared.GraphInletScale, 0.5);
}

TEST_F(AdjustDialogTest, NewGraphRefusesAnUncheckedEntry) {
  Open(1, 90, 700);
  Type(dialog.AdjustAirDrivePsiEdit, "200");  // the button pressed without leaving the field
  dialog.newGraphBitBtnClick();
  EXPECT_EQ(dialogs->Texts(), QStringList{"Air drive pressure is too high!"});
  EXPECT_DOUBLE_EQ(Shared.GraphAirSetting, 90);  // not taken, and the dialog stays open
  EXPECT_EQ(AirText(), "150");
  Type(dialog.AdjustAirDrivePsiEdit, "x");
  dialog.newGraphBitBtnClick();
  EXPECT_DOUBLE_EQ(Shared.GraphAirSetting, 90);
  EXPECT_EQ(AirText(), "150");
}

TEST_F(AdjustDialogTest, CancelChangesNothing) {
  Open(1, 90, 700);
  Shared.GraphInletScale = 1.0;
  const int result = ExecModal(dialog, [this] {
    Type(dialog.AdjustAirDrivePsiEdit, "200");
    QTest::mouseClick(dialog.cancelBitBtn, Qt::LeftButton);
  });
  EXPECT_EQ(result, form_style::kModalResultCancel);
  // The field is not checked on the way out: cancelling says nothing.
  EXPECT_TRUE(dialogs->Messages.empty());
  EXPECT_DOUBLE_EQ(Shared.GraphAirSetting, 90);
  EXPECT_DOUBLE_EQ(Shared.GraphInletScale, 1.0);
}

// The field's rule for limits that cross, in both modes: the air's (no model's air limits
// cross, so the dialog cannot show it) and the inlet's.
TEST(PressureFieldTest, LeavingTheEditWithLimitsThatCross) {
  using Crossed = TPressureField::CrossedLimits;
  struct Case {
    double Lower, Upper;
    Crossed Mode;
    QString Typed;
    double Value;
    QStringList Messages;
  };
  const Case cases[] = {
      {40, 150, Crossed::UpperStands, "200", 150, {"high"}},
      {40, 150, Crossed::LowerWins, "200", 150, {"high"}},  // limits in order: both modes alike
      {40, 150, Crossed::LowerWins, "10", 40, {"low"}},
      {40, 150, Crossed::LowerWins, "100", 100, {}},
      {25, 13.5, Crossed::UpperStands, "30", 13.5, {"high"}},
      {25, 13.5, Crossed::LowerWins, "30", 25, {"high", "low"}},
      {25, 13.5, Crossed::UpperStands, "25", 13.5, {"high"}},
      {25, 13.5, Crossed::LowerWins, "25", 25, {"high", "low"}},
      {25, 13.5, Crossed::UpperStands, "20", 25, {"low"}},  // below the lower: only its warning
      {25, 13.5, Crossed::LowerWins, "20", 25, {"low"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed.toStdString() + (c.Mode == Crossed::LowerWins ? " lower wins" : " upper stands"));
    ScopedRecordingDialogs dialogs;
    QLineEdit edit;
    double value = 0;
    int changes = 0;
    TPressureField field(&edit, value, {[&] { return c.Lower; }, "low"}, {[&] { return c.Upper; }, "high"}, c.Mode,
                         [&] { ++changes; });
    field.Reset(20);
    edit.setText(c.Typed);
    field.TextEdited();
    EXPECT_TRUE(field.Typed());
    changes = 0;
    EXPECT_EQ(field.CheckEntry(), c.Messages.isEmpty());
    EXPECT_DOUBLE_EQ(value, c.Value);
    EXPECT_EQ(dialogs->Texts(), c.Messages);
    EXPECT_EQ(dialogs->Beeps, c.Messages.size());
    EXPECT_EQ(edit.text(), c.Messages.isEmpty() ? c.Typed : FormatFixed(c.Value, 5, 0));
    // Whatever depends on the value hears of a correction once, and of an accepted entry not again.
    EXPECT_EQ(changes, c.Messages.isEmpty() ? 0 : 1);
    EXPECT_FALSE(field.Typed());
  }
}

}  // namespace
