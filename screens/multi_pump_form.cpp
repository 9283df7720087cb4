/*
 * Builds a modal dialog of two text memos, one above the other, and an OK button. The constructor
 * makes the controls and puts an event filter on both memos, so that a click on either passes the
 * keyboard focus on instead of leaving it in the text. The button's icon waits for the first
 * showEvent.
 */
#include "screens/multi_pump_form.h"

#include <QEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include "controls/form_style.h"
#include "controls/read_only_memo.h"
#include "screens/info_pages.h"

namespace {

// The lines are broken by hand and become one paragraph each. KeepLinesWhole is not called for
// these memos, so a line wider than the memo wraps and pushes the rest down.
const QStringList kCombinations = {
    " Quorin gas boosters can be connected in series or in parallel. Combinations",
    " of boosters serve applications that need a high overall compression ratio,",
    " large volumes, or both.",
    "",
    " For a high overall compression ratio, a single or double acting booster",
    " working at a low ratio feeds a two stage booster. For example, a KVD-4",
    " followed by a KVT-32/152H boosts a 6 bar (87 psi) supply to 1724 bar",
    " (25000 psi), an overall ratio of 250:1.",
    "",
    " For high volumes, double acting single stage units are better than two",
    " stage units. The best overall efficiency comes when each stage works at a",
    " compression ratio of 3:1 to 5:1: lower ratios need too many units, and",
    " higher ratios lose efficiency.",
};

// The OK button lies over the lower right corner: the later lines stay short.
const QStringList kHelp = {
    " Whether your application is easy or difficult, Quorin's experience is at your",
    " service: our engineers will gladly give you expert assistance.",
};

}  // namespace

TMultiPumpForm::TMultiPumpForm(QWidget* parent) : QDialog(parent) {
  form_style::SetUpForm(*this, QStringLiteral("Quorin Air Driven Gas Boosters - Multi Pump Applications"), 605, 378);
  setObjectName(QStringLiteral("TMultiPumpForm"));
  Memo1 = InfoMemo(this, "Memo1", {4, 4, 597, 297}, kCombinations, {named_colour::White, named_colour::Navy});
  // Starts at y = 292 while Memo1 ends at 4 + 297 = 301, so the two overlap by 9 pixels; made
  // later, this one lies on top.
  Memo2 = InfoMemo(this, "Memo2", {4, 292, 597, 81}, kHelp, {named_colour::White, named_colour::Maroon});
  for (ReadOnlyMemo* memo : {Memo1, Memo2}) memo->viewport()->installEventFilter(this);

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(512, 344, 89, 29);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &TMultiPumpForm::BitBtn1Click);
}

TMultiPumpForm::~TMultiPumpForm() = default;

void TMultiPumpForm::showEvent(QShowEvent* event) {
  // The style's icon is costly to load at start-up: the button gets it when first shown.
  if (BitBtn1->icon().isNull()) BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  QDialog::showEvent(event);
  if (!event->spontaneous()) form_style::CentreOnScreen(*this);
}

bool TMultiPumpForm::eventFilter(QObject* watched, QEvent* event) {
  // Events reach this filter from the two viewports, hence the comparison with those and not with
  // the memos. The release still goes on to the base class.
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == Memo1->viewport()) Memo1Click();
    if (watched == Memo2->viewport()) Memo2Click();
  }
  return QDialog::eventFilter(watched, event);
}

void TMultiPumpForm::Memo1Click() { Memo1->PassFocusOn(); }
void TMultiPumpForm::Memo2Click() { Memo2->PassFocusOn(); }

// Ends the exec call with kModalResultOk. Closing with Escape takes QDialog's own reject path and
// does not come through here.
void TMultiPumpForm::BitBtn1Click() { done(form_style::kModalResultOk); }
