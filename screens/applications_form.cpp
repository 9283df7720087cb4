/*
 * Builds a dialog whose six text pages share one rectangle, with a tab row under them and a
 * benefits panel below that. The constructor makes the pages, tabs, panel and button, then calls
 * FormCreate, which puts the pictures on the pages and shows the first one. After that a tab click
 * passes the tab's index to ShowPage, so the order of the captions and the order of pages_ must
 * agree. The child widgets belong to their Qt parents and are not deleted here.
 */
#include "screens/applications_form.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include "controls/form_style.h"
#include "controls/read_only_memo.h"
#include "controls/image_control.h"
#include "screens/info_pages.h"
#include "screens/tab_set.h"

namespace {

const QString kBullet = QStringLiteral("\u00a4");  // the currency sign the lists use as a bullet

// Lines end before the picture at the right, 588 pixels in.
const QStringList kGeneral = {
    " Applications for Quorin gas boosters are wide and varied, such as",
    " charging nitrogen and oxygen bottles for the airline, military,",
    " medical, fire and safety, diving and processing industries, and any",
    " use above normal cylinder pressure or needing a continuous high",
    " pressure while using most of a cylinder's contents.",
    "",
    " EXAMPLES:",
    " " + kBullet + "  Charging hydraulic accumulators",
    " " + kBullet + "  Charging hydrogas suspension systems",
    " " + kBullet + "  Charging gas spring systems",
    " " + kBullet + "  Charging automotive air bag gas storage",
    " " + kBullet + "  Charging helicopter emergency flotation gas storage",
    " " + kBullet + "  Charging escape chute inflation bottles",
    " " + kBullet + "  Charging oxygen life support bottles",
    "",
    " Commercially bottled gases are used down to 10 bar (150 psi), as are",
    " vaporised liquid supplies, while pressures up to 2690 bar (39000 psi)",
    " are produced, depending on the gas type. Units are standard or",
    " custom built.",
};

// Thirteen empty lines leave room for the two pictures; two columns below them.
QStringList OxygenPage() {
  QStringList lines;
  for (int i = 0; i < 13; ++i) lines << QString();
  // The tab in a row jumps to the column stop the constructor sets at 400. Three rows carry text
  // for the right column; the last two fill the left one alone.
  lines << " Oxygen booster system 58329 is used by nearly\tA hand operated booster charges life support"
        << " every airline for filling on-board emergency\tand resuscitation bottles where no power is"
        << " oxygen cylinders, and by diving contractors,\tavailable."
        << " emergency medical services and mine rescue"
        << " centres.";
  return lines;
}

const QStringList kNitrogen = {" " + kBullet + "  Quorin can build a system to meet your requirements "};
const QStringList kTransfer = {" " + kBullet + "  Quorin can build a system to meet your requirements!"};

// Short lines at the left of the two pictures.
const QStringList kControls = {
    " Electronic controls can be",     " incorporated and interfaced for", " precise compression and control",
    " of gases in gas assisted",       " injection moulding, foam",        " production, automotive air bag",
    " filling, cryostat charging and", " other critical applications.",
};

// Caption i belongs to pages_[i]. A tab added or moved here needs the same change in the list of
// memos.
const QStringList kTabs = {"&General ",       "&Oxygen boosters", "&Nitrogen charging",
                           "&Transfer units", "&Controls  ",      "&Accessories"};

// The position is relative to the benefits panel, and the text is read as Latin-1, so characters
// outside that set would come out wrong.
struct Benefit {
  QPoint At;
  const char* Text;
};
// The first entry becomes the bold, underlined heading, so it must stay first. The others form two
// columns, at x 16 and x 340.
const Benefit kBenefits[] = {
    {{16, 6}, "Benefits of Quorin Gas Boosters"},
    {{16, 28}, "Air driven - No electrical requirement"},
    {{16, 48}, "No airline lubricator required"},
    {{16, 68}, "Pressures up to 2690 bar (39000 psi)"},
    {{16, 88}, "Wide range of models"},
    {{16, 108}, "Hydrocarbon free - Separation between Air and Gas Sections"},
    {{340, 30}, "Built in cooling (most models)"},
    {{340, 50}, "Standard and custom systems available"},
    {{340, 70}, "Suitable for most gases"},
};

}  // namespace

TBevelPanel::TBevelPanel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& face)
    : QFrame(parent) {
  setObjectName(name);
  setGeometry(geometry);
  // Works on a copy of the palette, so it has to be set back. The Window colour shows because
  // automatic background filling is switched on below.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, face);
  setPalette(palette);
  setAutoFillBackground(true);
}

// Draws two nested rings, each one pixel wide, with the colours swapped between them. QFrame's own
// painting is not called, so no frame style shows.
void TBevelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor light = named_colour::White;
  const QColor shadow(128, 128, 128);
  auto bevel = [&](int inset, const QColor& topLeft, const QColor& bottomRight) {
    // The far edges are the last pixels inside the widget. For the 626 by 133 panel the outer ring
    // runs from 0,0 to 625,132 and the inner from 1,1 to 624,131.
    const int l = inset, t = inset, r = width() - 1 - inset, b = height() - 1 - inset;
    painter.setPen(topLeft);
    painter.drawLine(l, b, l, t);
    painter.drawLine(l, t, r, t);
    // These two edges come second, so the corners shared at top right and bottom left take the
    // bottom-right colour.
    painter.setPen(bottomRight);
    painter.drawLine(r, t, r, b);
    painter.drawLine(r, b, l, b);
  };
  bevel(0, shadow, light);  // lowered outer
  bevel(1, light, shadow);  // raised inner
}

TgbApplicationsForm::TgbApplicationsForm(QWidget* parent) : QDialog(parent) {
  form_style::SetUpForm(*this, QStringLiteral("Quorin Air Driven Gas Boosters - Applications and Benefits"), 792, 573);
  setObjectName(QStringLiteral("TgbApplicationsForm"));
  // One look is changed step by step between the calls below, so their order matters: each memo is
  // made with the values set at that moment.
  MemoLook page{named_colour::White, named_colour::Blue};
  const QRect place(4, 4, 781, 397);
  page.TabStop = true;  // the first page alone is reached by Tab
  AppDescriptionMemo0 = InfoMemo(this, "AppDescriptionMemo0", place, kGeneral, page);
  page.TabStop = false;
  // A copy keeps the column stop from reaching the later pages. It is taken after TabStop is
  // cleared, as is the copy for the accessories page.
  MemoLook columns = page;
  columns.Columns = {400};
  AppDescriptionMemo1 = InfoMemo(this, "AppDescriptionMemo1", place, OxygenPage(), columns);
  AppDescriptionMemo2 = InfoMemo(this, "AppDescriptionMemo2", place, kNitrogen, page);
  AppDescriptionMemo3 = InfoMemo(this, "AppDescriptionMemo3", place, kTransfer, page);
  AppDescriptionMemo4 = InfoMemo(this, "AppDescriptionMemo4", place, kControls, page);
  MemoLook accessories = page;
  accessories.FontPixels = 13;
  AppDescriptionMemo5 = InfoMemo(this, "AppDescriptionMemo5", place, {}, accessories);
  // Must be filled before FormCreate runs, which shows a page from this list.
  pages_ = {AppDescriptionMemo0, AppDescriptionMemo1, AppDescriptionMemo2,
            AppDescriptionMemo3, AppDescriptionMemo4, AppDescriptionMemo5};

  TabSet1 = new TTabSet(this, QStringLiteral("TabSet1"), {4, 400, 781, 26}, kTabs, 15, 0);
  connect(TabSet1, &TTabSet::Clicked, this, &TgbApplicationsForm::TabSet1Click);

  benefitsPanel = new TBevelPanel(this, QStringLiteral("benefitsPanel"), {4, 436, 626, 133}, named_colour::Aqua);
  for (const Benefit& b : kBenefits) {
    // Read before the label is added at the end of the loop, so it is true for the first entry
    // alone.
    const bool heading = benefitLabels_.empty();
    QFont font = form_style::ArialPixels(16, heading);
    font.setUnderline(heading);
    QLabel* label = form_style::MakeLabel(benefitsPanel, QRect(), QString::fromLatin1(b.Text), named_colour::Blue);
    label->setFont(font);
    // The label starts with an empty rectangle and gets its size from the text, so the font has to
    // be set before this.
    label->adjustSize();
    label->move(b.At);
    benefitLabels_.push_back(label);
  }

  CloseBitBtn = new QPushButton(QStringLiteral("Main &Menu"), this);
  CloseBitBtn->setObjectName(QStringLiteral("CloseBitBtn"));
  CloseBitBtn->setGeometry(656, 540, 129, 29);
  connect(CloseBitBtn, &QPushButton::clicked, this, &TgbApplicationsForm::CloseBitBtnClick);

  // Comes last because it uses the memos, the page list and the tab set made above.
  FormCreate();
}

void TgbApplicationsForm::FormCreate() {
  // The left edge, 588, is the limit the lines of the general text keep to.
  Application0Image =
      PagePicture(AppDescriptionMemo0, "Application0Image", ":/screens/app_general.png", {588, 3}, {181, 433});
  // The two oxygen pictures end at y 227 (85 + 142) and y 222 (13 + 209). The empty lines at the
  // head of OxygenPage have to reach past them, so a taller picture or a smaller font needs
  // another count.
  application1aImage =
      PagePicture(AppDescriptionMemo1, "application1aImage", ":/screens/app_oxygen_system.png", {63, 85}, {232, 142});
  Application1bImage =
      PagePicture(AppDescriptionMemo1, "Application1bImage", ":/screens/app_hand_booster.png", {438, 13}, {215, 209});
  // The three nitrogen pictures stand side by side: the first ends at x 175 before 200, the second
  // at 462 before 490, and the third at 768 within the page's 781.
  Application2aImage = PagePicture(AppDescriptionMemo2, "Application2aImage", ":/screens/app_accumulator_charging.png",
                                   {23, 94}, {152, 169});
  Application2bImage = PagePicture(AppDescriptionMemo2, "Application2bImage", ":/screens/app_nitrogen_trolley.png",
                                   {200, 65}, {262, 253});
  Application2cImage =
      PagePicture(AppDescriptionMemo2, "Application2cImage", ":/screens/app_nitrogen_panel.png", {490, 80}, {278, 220});
  Application3aImage =
      PagePicture(AppDescriptionMemo3, "Application3aImage", ":/screens/app_transfer_skid.png", {13, 45}, {324, 345});
  Application3bImage = PagePicture(AppDescriptionMemo3, "Application3bImage", ":/screens/app_transfer_portable.png",
                                   {413, 75}, {276, 237});
  // The text of this page stands to the left of x 255, which is why its lines are broken so short.
  application4aImage = PagePicture(AppDescriptionMemo4, "application4aImage", ":/screens/app_control_cabinet.png",
                                   {255, 70}, {113, 259});
  Application4bImage = PagePicture(AppDescriptionMemo4, "Application4bImage", ":/screens/app_booster_controls.png",
                                   {468, 33}, {253, 344});
  // Nearly fills the page, ending at 779 by 389 of 781 by 397; the page has no text of its own.
  Application5Image =
      PagePicture(AppDescriptionMemo5, "Application5Image", ":/screens/app_accessories.png", {9, 2}, {770, 387});
  TabSet1->SetTabIndex(0);
  // Shown by a direct call, so the first page does not depend on the tab set reporting a click for
  // an index set from code.
  ShowPage(pages_, 0, TabSet1);
}

void TgbApplicationsForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous event comes from the window system, such as a restore after minimising. Skipping
  // it leaves the window where the user moved it.
  if (!event->spontaneous()) form_style::CentreOnScreen(*this);
}

void TgbApplicationsForm::TabSet1Click() { ShowPage(pages_, TabSet1->TabIndex(), TabSet1); }

void TgbApplicationsForm::CloseBitBtnClick() { accept(); }
