/*
 * Builds a modal dialog from one picture and five text notes, closed by an OK button. The
 * constructor makes the controls in stacking order, from the picture up to the button, and takes
 * the text from the constant lists, one entry for each line of a note. The slower finishing work
 * waits for the first showEvent, which does it before the dialog is centred.
 */
#include "screens/model_letter_code_form.h"

#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include "controls/form_style.h"
#include "controls/read_only_memo.h"
#include "controls/image_control.h"
#include "screens/info_pages.h"

namespace {

const QStringList kPistonSize = {"Nominal Dia. of Air ", "Drive Piston (inches)", "5-3/4\" Dia if not shown."};
// The descriptions are lined up with plain spaces, not tab stops, so the columns depend on the
// font: a change of wording or font needs new spacing.
const QStringList kConstruction = {"Basic Construction",
                                   "KV:      Single Acting Pump, Single Stage",
                                   "            driven with single ended drive",
                                   "KVD:   Double Acting Pump, Single Stage",
                                   "            driven with single or double ended drive",
                                   "KVT:    Two Stage Pump, driven with single ",
                                   "             or double ended drive"};
const QStringList kAreaRatio = {"Area Ratio - Nominal ", "XX / XX (on KVT models)", "shows nominal area for ",
                                "both first and second stage."};
const QStringList kControls = {"Controls, installed"};
// The OK button lies over the note's lower right corner: the last line stays short.
const QStringList kCompressionNote = {
    " \u00a4  The compression ratio is the ratio of the outlet gas pressure to the inlet gas",
    "     pressure. It must not be confused with the area ratio, which is the ratio of the",
    "     air drive piston area to the gas piston area."};

}  // namespace

TmodelLetterCodeForm::TmodelLetterCodeForm(QWidget* parent) : QDialog(parent) {
  form_style::SetUpForm(*this, QStringLiteral("Quorin Air Driven Gas Boosters - Model Letter / Numbering Example"), 607,
                        371);
  setObjectName(QStringLiteral("TmodelLetterCodeForm"));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, named_colour::White);
  setPalette(palette);

  // The picture first, so the notes its leaders point at lie over its edges.
  Image1 = new ImageControl(this, QStringLiteral("Image1"), {164, 4, 249, 130});
  Image1->SetFiller(ImageControl::StoredPicture(QStringLiteral(":/screens/model_letter_example.png")));

  const MemoLook note{named_colour::Aqua, named_colour::Blue};
  Memo1 = InfoMemo(this, "Memo1", {4, 44, 173, 81}, kPistonSize, note);
  // Seven lines of 18 pixels take 126, and margins and frame 6 more: 132 of the 149 given here. A
  // single wrapped line would make it 150, which is why KeepLinesWhole matters for this note.
  Memo2 = InfoMemo(this, "Memo2", {4, 132, 333, 149}, kConstruction, note);
  Memo3 = InfoMemo(this, "Memo3", {400, 96, 205, 97}, kAreaRatio, note);
  Memo4 = InfoMemo(this, "Memo4", {400, 48, 201, 41}, kControls, note);
  Memo5 = InfoMemo(this, "Memo5", {4, 288, 601, 81}, kCompressionNote, {named_colour::Yellow, named_colour::Black});

  // Made after Memo5, because a later child is stacked above its earlier siblings.
  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(516, 338, 89, 29);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &TmodelLetterCodeForm::BitBtn1Click);
}

TmodelLetterCodeForm::~TmodelLetterCodeForm() = default;

void TmodelLetterCodeForm::showEvent(QShowEvent* event) {
  // The notes' lines and the button's glyph are made for the first showing:
  // laying out text and loading the style's icon are costly at start-up.
  if (!shownBefore_) {
    shownBefore_ = true;
    for (ReadOnlyMemo* memo : {Memo1, Memo2, Memo3, Memo4, Memo5}) KeepLinesWhole(memo);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  }
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, for example on restoring a minimised window,
  // and must not move the dialog from where the user left it.
  if (!event->spontaneous()) form_style::CentreOnScreen(*this);
}

void TmodelLetterCodeForm::BitBtn1Click() { done(form_style::kModalResultOk); }
