#include "offices/introduction_form.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPixmap>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

#include "catalogue/shared_state.h"
#include "controls/form_style.h"
#include "offices/offices.h"

namespace {

const QString kIntroduction = QStringLiteral(
    "For over thirty years Quorin has built air-driven gas boosters in Leeds, England, raising "
    "the pressure of nitrogen, oxygen, argon, helium and hydrogen with ordinary shop air.\n"
    "\n"
    "Driven by air alone, a Quorin booster needs no electrical supply, makes no sparks and "
    "stalls at a set pressure without using power: the natural choice for hazardous areas.\n"
    "\n"
    "Single-acting, double-acting and two-stage models in three air-piston sizes cover "
    "cylinder filling, gas transfer, leak and burst testing and continuous process flow.\n"
    "\n"
    "Our engineers will help you choose, install and service the right booster: select your "
    "country below for your nearest Quorin office.");

const QString kHeadOffice = QStringLiteral(
    "Quorin Gas Boosters Ltd, Head Office\n"
    "Brackenfield Way, Leeds LS12 9QZ, UK\n"
    "Tel: +44 (0)113 496 0471");

// A stored picture, decoded while the screen shows: the screen is made at
// start-up, may never be opened in a run, and keeps nothing once closed.
class PictureLabel : public QLabel {
 public:
  PictureLabel(QWidget* parent, QString resource) : QLabel(parent), resource_(std::move(resource)) {}

 protected:
  bool event(QEvent* event) override {
    // Through QImage: a QPixmap loaded from a file would stay on in Qt's pixmap cache.
    if (event->type() == QEvent::Show) setPixmap(QPixmap::fromImage(QImage(resource_)));
    if (event->type() == QEvent::Hide) clear();
    return QLabel::event(event);
  }

 private:
  QString resource_;
};

QLabel* Picture(QWidget* parent, const char* name, const QString& resource, QRect geometry) {
  auto* label = new PictureLabel(parent, resource);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

ReadOnlyMemo* Memo(QWidget* parent, const char* name, QRect geometry, QColor background,
                   QColor text, QFont font, bool border) {
  auto* memo = new ReadOnlyMemo(parent);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setFocusPolicy(Qt::NoFocus);  // neither a click nor Tab stops here
  memo->document()->setDocumentMargin(2);
  memo->setGeometry(geometry);
  memo->setFont(font);
  memo->document()->setDefaultFont(font);
  QPalette palette = memo->palette();
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::WindowText, Qt::black);  // the flat frame
  memo->setPalette(palette);
  memo->setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  memo->setLineWidth(1);
  return memo;
}

// Rows of the country list are 18 pixels high.
class FixedRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), 18};
  }
};

}  // namespace

TGasBoosterIntroductionForm::TGasBoosterIntroductionForm(QWidget* parent) : QDialog(parent) {
  form_style::SetUpFixedForm(*this, QStringLiteral("GasBoosterIntroductionForm"),
                             QStringLiteral("Quorin Introduction"), QSize(792, 573), named_colour::White, 13);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  // Created in this order so that the later controls lie over the earlier ones
  // where the layout makes them touch.
  WorldNetworkImage = Picture(this, "WorldNetworkImage", QStringLiteral(":/offices/world_network.png"),
                              QRect(4, 48, 399, 250));
  QuorinNameImage = Picture(this, "QuorinNameImage", QStringLiteral(":/offices/quorin_name.png"),
                            QRect(8, 12, 145, 65));
  QuorinFactoryImage = Picture(this, "QuorinFactoryImage",
                               QStringLiteral(":/offices/quorin_factory.png"),
                               QRect(16, 312, 335, 181));

  QuorinIntroMemo = Memo(this, "QuorinIntroMemo", QRect(416, 12, 361, 373), Qt::white,
                         QColor(0x00, 0x00, 0x80), form_style::ArialPixels(16), false);
  QuorinIntroMemo->setPlainText(kIntroduction);

  OfficeAddrMemo = Memo(this, "OfficeAddrMemo", QRect(412, 372, 365, 130), Qt::white, Qt::black,
                        form_style::ArialPixels(16), true);

  HeadOfficeMemo = Memo(this, "HeadOfficeMemo", QRect(40, 488, 337, 65), Qt::blue, Qt::white,
                        form_style::ArialPixels(16, true), true);
  HeadOfficeMemo->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  HeadOfficeMemo->setPlainText(kHeadOffice);

  CountryComboBox = new QComboBox(this);
  CountryComboBox->setObjectName(QStringLiteral("CountryComboBox"));
  CountryComboBox->setGeometry(412, 501, 233, 26);
  CountryComboBox->setEditable(false);
  CountryComboBox->setFont(form_style::ArialPixels(16));
  CountryComboBox->setMaxVisibleItems(16);
  CountryComboBox->setItemDelegate(new FixedRowDelegate(CountryComboBox));
  connect(CountryComboBox, &QComboBox::activated, this, [this] { CountryComboBoxChange(); });

  MainMenuBitBtn = new QPushButton(QStringLiteral("Main &Menu"), this);
  MainMenuBitBtn->setObjectName(QStringLiteral("MainMenuBitBtn"));
  MainMenuBitBtn->setGeometry(668, 532, 113, 29);
  connect(MainMenuBitBtn, &QPushButton::clicked, this, [this] { MainMenuBitBtnClick(); });
}

void TGasBoosterIntroductionForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;  // restored by the window system: it stays where it was
  form_style::CentreOnScreen(*this);
  FormShow();
}

void TGasBoosterIntroductionForm::FormShow() {
  if (!countryListFilled_) {
    CountryComboBox->clear();
    // Each item remembers its table entry: a region without a label has no item,
    // and the entries after it must still be found by their own index.
    for (int index = 0; index < kOfficeCount; ++index)
      if (IsListedOffice(index)) CountryComboBox->addItem(Shared.Offices[static_cast<size_t>(index)][0], index);
    countryListFilled_ = true;
  }
  int item = CountryComboBox->findData(Shared.OfficeIndex);
  if (item < 0) item = 0;  // an office that is not listed: the first in the list
  CountryComboBox->setCurrentIndex(item);
  CountryComboBoxChange();
  CountryComboBox->setFocus();
}

void TGasBoosterIntroductionForm::CountryComboBoxChange() {
  // With an empty list nothing can be chosen and the first table entry stands.
  const QVariant entry = CountryComboBox->currentData();
  Shared.OfficeIndex = entry.isValid() ? entry.toInt() : 0;
  const TAddressData& office = SelectedOffice();
  OfficeAddrMemo->clear();
  OfficeAddrMemo->setPlainText(QStringList{office[1], office[2], office[3],
                                           office[4] + QStringLiteral("  ") + office[5],
                                           office[6], office[7]}
                                   .join(QLatin1Char('\n')));
  OfficeAddrMemo->moveCursor(QTextCursor::Start);
  OfficeAddrMemo->ensureCursorVisible();
}

void TGasBoosterIntroductionForm::MainMenuBitBtnClick() { accept(); }
