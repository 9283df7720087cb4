#pragma once
// The introduction screen: the maker's story, its pictures and the chosen
// regional office's address, with the list of regions to choose from.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "controls/read_only_memo.h"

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
  ReadOnlyMemo* QuorinIntroMemo;
  ReadOnlyMemo* OfficeAddrMemo;
  ReadOnlyMemo* HeadOfficeMemo;
  QComboBox* CountryComboBox;
  QPushButton* MainMenuBitBtn;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool countryListFilled_ = false;
};
