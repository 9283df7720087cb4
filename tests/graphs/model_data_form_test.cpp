/*
 * Checks the dialog that lists the limits of the loaded model. Each test sets the start-up state
 * and builds one form; the label tests then call LoadModel and FormShow for one model after
 * another on that same form. Reusing the form matters, since labels hidden or filled for one model
 * must come right again for the next. Expected texts come from a table of four models, while the
 * fit of the texts is measured for the whole catalogue.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "controls/form_style.h"
#include "graphs/model_data_form.h"
#include "tests/graphs/graphs_test_support.h"
#include "tests/support/modal_dialog.h"

namespace {

// The expected label texts for one model, compared whole, so blanks and brackets count. An empty
// Stall2 means that the second stall label is hidden.
struct DataCase {
  int Model;
  QString Designation;
  QString MaxAirBar, MaxAirPsi, MinInletBar, MinInletPsi;
  QString MaxInletBar, MaxInletPsi;  // empty: the interstage variant
  QString Interstage;
  QString MaxOutletBar, MaxOutletPsi, Ratio, Litre, CubicInch, Stall1, Stall2;
};

// The paired units agree after rounding: 150 psig is 10.34 bar, shown as 10.3, and 6.20 cubic
// inches are 0.1016 litre, shown as 0.102. The order counts too: model 18 switches to the
// interstage labels and model 17 after it must switch back.
const DataCase kCases[] = {
    // Single-acting: one stall formula label, no brackets.
    {1, "KV-15 ", "10.3 barg", "( 150 psig )", "3.4 barg", "( 50 psig )", "155.1 barg", "( 2250 psig )", "",
     "155.1 barg", "( 2250 psig )", "20 : 1", "0.102 litre", "( 6.20 cu. inch )", "15.0 x pAir", ""},
    // Double-acting, area ratio 15 and supply factor 1.
    {11, "KVD-15 ", "10.3 barg", "( 150 psig )", "3.4 barg", "( 50 psig )", "344.7 barg", "( 5000 psig )", "",
     "344.7 barg", "( 5000 psig )", "20 : 1", "0.203 litre", "( 12.40 cu. inch )", "( 15.0 x pAir )",
     "+  ( 1.0 x pSupply )"},
    // Two-stage with an inlet limit of six times the air drive.
    {18, "KVT-7/15 ", "10.3 barg", "( 150 psig )", "1.7 barg", "( 25 psig )", "", "", "less than 6.0 x pAir",
     "275.8 barg", "( 4000 psig )", "50 : 1", "0.215 litre", "( 13.15 cu. inch )", "( 15.0 x pAir )",
     "+  ( 2.1 x pSupply )"},
    // Two-stage construction with a fixed inlet limit and a vacuum inlet.
    {17, "KVT-4  ", "10.3 barg", "( 150 psig )", "-0.7 barg", "( -11 psig )", "86.2 barg", "( 1250 psig )", "",
     "86.2 barg", "( 1250 psig )", "100 : 1", "0.164 litre", "( 10.00 cu. inch )", "( 4.0 x pAir )",
     "+  ( 1.0 x pSupply )"},
};

TEST(ModelDataDialog, LabelsFollowTheModel) {
  StartUpState();
  TGbModelDataForm form;
  EXPECT_EQ(form.windowTitle(), "Model Selection Data");
  EXPECT_EQ(form.size(), QSize(491, 258));
  for (const DataCase& c : kCases) {
    SCOPED_TRACE(c.Model);
    // The model is loaded first, because FormShow fills the labels from the loaded one.
    LoadModel(c.Model);
    form.FormShow();
    EXPECT_EQ(form.pumpModelLabel->text(), c.Designation);
    // The lowest air drive pressure is the same for the four models, so it has no field in the
    // table.
    EXPECT_EQ(form.minAirBarLabel->text(), "2.8 barg");
    EXPECT_EQ(form.minAirPsiLabel->text(), "( 40 psig )");
    EXPECT_EQ(form.maxAirBarLabel->text(), c.MaxAirBar);
    EXPECT_EQ(form.maxAirPsiLabel->text(), c.MaxAirPsi);
    EXPECT_EQ(form.minInletBarLabel->text(), c.MinInletBar);
    EXPECT_EQ(form.minInletPsiLabel->text(), c.MinInletPsi);
    const bool interstage = c.MaxInletBar.isEmpty();
    // isVisibleTo() tells whether the label would show if the form did, so the check does not need
    // the window on the screen. The two groups exclude each other: either the three fixed-limit
    // labels show or the three interstage ones.
    EXPECT_EQ(form.maxInletHdLabel->isVisibleTo(&form), !interstage);
    EXPECT_EQ(form.maxInletBarLabel->isVisibleTo(&form), !interstage);
    EXPECT_EQ(form.maxInletPsiLabel->isVisibleTo(&form), !interstage);
    EXPECT_EQ(form.interstageHdLabel->isVisibleTo(&form), interstage);
    EXPECT_EQ(form.dependentHdLabel->isVisibleTo(&form), interstage);
    EXPECT_EQ(form.interstageFormulaLabel->isVisibleTo(&form), interstage);
    if (interstage) {
      EXPECT_EQ(form.interstageHdLabel->text(), "Max inlet gas pressure to avoid Interstage stall");
      EXPECT_EQ(form.dependentHdLabel->text(), "Dependent on air drive pressure");
      EXPECT_EQ(form.interstageFormulaLabel->text(), c.Interstage);
    } else {
      EXPECT_EQ(form.maxInletBarLabel->text(), c.MaxInletBar);
      EXPECT_EQ(form.maxInletPsiLabel->text(), c.MaxInletPsi);
    }
    EXPECT_EQ(form.maxOutletBarLabel->text(), c.MaxOutletBar);
    EXPECT_EQ(form.maxOutletPsiLabel->text(), c.MaxOutletPsi);
    EXPECT_EQ(form.compressionRatioLabel->text(), c.Ratio);
    EXPECT_EQ(form.displacementLitreLabel->text(), c.Litre);
    EXPECT_EQ(form.displacementCuInLabel->text(), c.CubicInch);
    EXPECT_EQ(form.stallFormulaLabel1->text(), c.Stall1);
    EXPECT_EQ(form.stallFormulaLabel2->isVisibleTo(&form), !c.Stall2.isEmpty());
    if (!c.Stall2.isEmpty()) {
      EXPECT_EQ(form.stallFormulaLabel2->text(), c.Stall2);
    }
  }
}

TEST(ModelDataDialog, EveryModelsLabelsStayInsideTheDialog) {
  StartUpState();
  TGbModelDataForm form;
  // Model numbers start at 1, so the last one is kModelCount itself.
  for (int n = 1; n <= kModelCount; ++n) {
    LoadModel(n);
    form.FormShow();
    for (QLabel* label : form.findChildren<QLabel*>()) {
      // Hidden labels are passed over, as they may still hold the text of an earlier model.
      if (!label->isVisibleTo(&form) || label->text().isEmpty()) continue;
      // The width is measured in the label's own font. A text wider than its label would be cut
      // off even where the label itself lies inside the form.
      const int needed = label->fontMetrics().horizontalAdvance(label->text());
      EXPECT_LE(needed, label->width()) << n << " " << label->text().toStdString();
      EXPECT_LE(label->geometry().right(), form.width()) << label->text().toStdString();
    }
  }
}

TEST(ModelDataDialog, OkClosesWithOk) {
  StartUpState();
  TGbModelDataForm form;
  // The click is handed over as a callback because a modal dialog holds its caller until it
  // closes; the value compared is the dialog's result.
  EXPECT_EQ(ExecModal(form, [&] { form.BitBtn1->click(); }), form_style::kModalResultOk);
}

}  // namespace
