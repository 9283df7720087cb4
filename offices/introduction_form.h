#pragma once
// The introduction screen: the maker's story, its pictures and the chosen
// regional office's address, with the list of regions to choose from.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

// A read-only memo that never keeps the keyboard focus and shows no caret.
class TReadOnlyMemo : public QTextEdit {
  Q_OBJECT
 public:
  explicit TReadOnlyMemo(QWidget* parent = nullptr);
  QStringList Lines() const;

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

class TGasBoosterIntroductionForm : public QDialog {
  Q_OBJECT
 public:
  explicit TGasBoosterIntroductionForm(QWidget* parent = nullptr);

  // Fills the country list the first time, then selects the chosen office.
  void FormShow();
  // The user picked a region (also run on show): it becomes the chosen office.
  void CountryComboBoxChange();
  void MainMenuBitBtnClick();

  QLabel* QuorinNameImage;
  QLabel* WorldNetworkImage;
  QLabel* QuorinFactoryImage;
  TReadOnlyMemo* QuorinIntroMemo;
  TReadOnlyMemo* OfficeAddrMemo;
  TReadOnlyMemo* HeadOfficeMemo;
  QComboBox* CountryComboBox;
  QPushButton* MainMenuBitBtn;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool countryListFilled_ = false;
};
