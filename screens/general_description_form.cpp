/*
 * Stacks six text pages in one rectangle and shows one at a time, chosen by the tab set below
 * them. The tab index is also the index into pages_, so the tab captions and the page list must
 * keep the same order. The constructor makes the pages, tabs, introduction and button, then calls
 * FormCreate, which adds the pictures to four of the pages and brings up the first. After that a
 * tab click only calls ShowPage with the new index.
 */
#include "screens/general_description_form.h"

#include <QPushButton>
#include <QShowEvent>

#include "controls/form_style.h"
#include "controls/read_only_memo.h"
#include "controls/image_control.h"
#include "screens/info_pages.h"
#include "screens/tab_set.h"

namespace {

// Lines beside a picture end before it; the pictures' places are in FormCreate.
const QStringList kOverview = {
    " The Quorin gas booster couples a large area reciprocating air drive",
    " piston, by a connecting rod, directly to a small area gas piston",
    " working in a high pressure gas barrel. Each end cap of the gas",
    " barrel holds the high pressure inlet and outlet check valves.",
    "",
    " The air drive section contains a cycling spool and pilot valves,",
    " which keep the piston reciprocating for as long as air is supplied.",
    "",
    " Three sets of dynamic seals isolate the gas chambers from the air",
    " drive. The two chambers between the seal sets are vented to",
    " atmosphere, so no contamination from the air drive can reach the gas.",
    "",
    " Cooling comes from routing the cold exhaust air through a jacket",
    " around the gas barrel and, on two stage models only, through an",
    " intercooler on the interstage line.",
};

// These lines run the full width, so they must end above the picture, which starts 131 pixels down
// the page. Added lines could run behind it.
const QStringList kSingleStage = {
    " Single acting, single stage models are an economical way of boosting pressure for testing",
    " small components, and for similar uses where the volume is small and efficiency unimportant.",
    "",
    " The maximum pressure can be controlled with an inexpensive air drive pressure regulator.",
};

// The same limit holds here: this page's picture also starts 131 pixels down.
const QStringList kDoubleActing = {
    " Double acting, single stage models pump twice the volume of an equivalent single acting",
    " model and need less air drive, because the inlet gas pressure itself supplies much of the",
    " driving force.",
    "",
    " They suit large volumes of gas at low to medium compression ratios.",
};

// The short lines run beside the picture, which starts 290 pixels in.
const QStringList kTwoStage = {
    " Two stage models reach high compression ratios efficiently, because the ratio of each",
    " stage is low. Their interconnected gas pistons multiply the supply pressure during the",
    " interstage stroke by the area ratio of the two gas pistons, so too high a supply pressure",
    " causes \"interstage stall\" even when the outlet pressure is well below the pressure the",
    " output stroke could give.",
    "",
    " The interstage pressure depends",
    " only on the air drive pressure,",
    " the minor ratio and the major ratio.",
    "",
    " A high supply pressure can oppose",
    " the interstage return stroke.",
    "",
    " Interstage stall cannot occur",
    " while the outlet pressure is below",
    "     inlet pressure x major ratio",
    "                 \u00f7 minor ratio",
};

const QStringList kTemperatures = {
    " AIR DRIVE SECTION",
    " The ambient conditions govern the seals of the air drive section. Standard air drive",
    " sections cycle reliably from -4 \u00b0C to +65 \u00b0C (25 \u00b0F to 150 \u00b0F). Colder than this the seals",
    " may leak; hotter, their life is shorter. Drive air taken straight from a compressor should",
    " ideally be warm.",
    "",
    " GAS BARREL SECTION",
    " Low temperatures have little effect on the gas barrel section, and the heat of compression",
    " helps. The maximum average acceptable temperature is 115 \u00b0C (240 \u00b0F).",
};

// Tabs separate the columns whose positions the constructor sets. Each numbered line has a number,
// a name and a formula; oxygen and natural gas have a third tab and a note. A missing tab would
// move the rest of its line one column to the left.
const QStringList kGases = {
    " Quorin gas boosters are suitable for these gases:",
    "",
    "   1.\tNitrogen\tN2",
    "   2.\tHelium\tHe",
    "   3.\tBreathing air\tN2 + O2",
    "   4.\tNitrous oxide\tN2O",
    "   5.\tCarbon dioxide\tCO2",
    "   6.\tNeon\tNe",
    "   7.\tArgon\tAr",
    "   8.\tSulphur hexafluoride\tSF6",
    "   9.\tOxygen\tO2\tmaximum safe working pressure 345 bar (5000 psi)",
    "  10.\tCarbon monoxide **\tCO",
    "  11.\tHydrogen **\tH2",
    "  12.\tMethane **\tCH4",
    "  13.\tEthylene **\tC2H4",
    "  14.\tDeuterium **\tD2",
    "  15.\tNatural gas **\tCH4\toften with much CO2 and N2",
    "",
    " ** These gases require operation in a safe, well ventilated area, with the vents piped",
    "     to a controlled environment.",
};

// Shown in its own box under the tabs, whichever page is open.
const QStringList kIntroduction = {
    " Quorin gas boosters come in three distinct designs.",
    " Each produces its outlet pressure in a different way",
    " and suits certain applications.",
    "",
    " Click a tab to display further details.",
};

// One caption for each entry of pages_, in the same order. The ampersand marks the shortcut
// letter, and the letters must differ: the last caption uses U because S already belongs to
// "Single stage".
const QStringList kTabs = {"&General overview", "&Single stage",           "&Double acting",
                           "&Two stage",        "&Operating temperatures", "S&uitable gases"};

}  // namespace

TgbGeneralDescriptionForm::TgbGeneralDescriptionForm(QWidget* parent) : QDialog(parent) {
  form_style::SetUpForm(*this, QStringLiteral("Quorin Air Driven Gas Boosters - General Description"), 792, 573);
  setObjectName(QStringLiteral("TgbGeneralDescriptionForm"));
  const MemoLook page{named_colour::White, named_colour::Blue};
  // All six pages share this rectangle, so just one of them should be visible at a time.
  const QRect place(4, 8, 781, 397);
  GenDescriptionMemo0 = InfoMemo(this, "GenDescriptionMemo0", place, kOverview, page);
  GenDescriptionMemo1 = InfoMemo(this, "GenDescriptionMemo1", place, kSingleStage, page);
  genDescriptionMemo2 = InfoMemo(this, "genDescriptionMemo2", place, kDoubleActing, page);
  genDescriptionMemo3 = InfoMemo(this, "genDescriptionMemo3", place, kTwoStage, page);
  genDescriptionMemo4 = InfoMemo(this, "genDescriptionMemo4", place, kTemperatures, page);
  // A copy, so that the column positions apply to the gas table and the other pages keep the plain
  // look.
  MemoLook gases = page;
  // The number stands before the first stop; name, formula and note start at 58, 240 and 330.
  gases.Columns = {58, 240, 330};  // number, name, formula, note
  genDescriptionMemo5 = InfoMemo(this, "genDescriptionMemo5", place, kGases, gases);
  // Position in this list is the tab index: entry 3 is the two stage page, opened by the fourth
  // tab.
  pages_ = {GenDescriptionMemo0, GenDescriptionMemo1, genDescriptionMemo2,
            genDescriptionMemo3, genDescriptionMemo4, genDescriptionMemo5};

  // The strip starts at y 404, the last pixel row of the pages (8 + 397 - 1), so the tabs join the
  // page without a gap.
  TabSet1 = new TTabSet(this, QStringLiteral("TabSet1"), {4, 404, 781, 26}, kTabs, 1, 1);
  connect(TabSet1, &TTabSet::Clicked, this, &TgbGeneralDescriptionForm::TabSet1Click);

  // Left out of pages_, so changing the page does not hide it.
  generalDescriptionMemo9 = InfoMemo(this, "generalDescriptionMemo9", {4, 448, 449, 121}, kIntroduction, page);

  CloseBitBtn = new QPushButton(QStringLiteral("Main &Menu"), this);
  CloseBitBtn->setObjectName(QStringLiteral("CloseBitBtn"));
  CloseBitBtn->setGeometry(676, 540, 113, 29);
  connect(CloseBitBtn, &QPushButton::clicked, this, &TgbGeneralDescriptionForm::CloseBitBtnClick);

  // Must come last, because it uses the page memos, pages_ and the tab set made above.
  FormCreate();
}

// Runs once, from the constructor. Another call would ask PagePicture for all four pictures again
// and replace the stored pointers.
void TgbGeneralDescriptionForm::FormCreate() {
  // The last two pairs are the position on the page and the size. This picture spans x 546 to 769
  // on a page 781 wide, which is why the overview text is broken into short lines.
  SectionImage =
      PagePicture(GenDescriptionMemo0, "SectionImage", ":/screens/general_section.png", {546, 40}, {223, 294});
  singleStageImage = PagePicture(GenDescriptionMemo1, "singleStageImage", ":/screens/general_single_acting.png",
                                 {226, 131}, {356, 200});
  // Reaches furthest down of the four: 131 + 243 = 374 of the page's 397 pixels.
  DoubleStageImage = PagePicture(genDescriptionMemo2, "DoubleStageImage", ":/screens/general_double_acting.png",
                                 {156, 131}, {457, 243});
  twoStageImage =
      PagePicture(genDescriptionMemo3, "twoStageImage", ":/screens/general_two_stage.png", {290, 110}, {435, 231});
  // Tab and page are both set to 0, so the marked tab and the visible text agree from the start.
  TabSet1->SetTabIndex(0);
  ShowPage(pages_, 0, TabSet1);
}

// Centres the dialog when the program shows it, but not when the window system restores it, so a
// position the user chose is kept. The open page is left alone, so a form shown again still has
// the last tab selected.
void TgbGeneralDescriptionForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) form_style::CentreOnScreen(*this);
}

// Reads the index from the tab set, so the click has to have changed it before this runs.
void TgbGeneralDescriptionForm::TabSet1Click() { ShowPage(pages_, TabSet1->TabIndex(), TabSet1); }

// Closes with the Accepted result; the screen has no setting to save or drop.
void TgbGeneralDescriptionForm::CloseBitBtnClick() { accept(); }
