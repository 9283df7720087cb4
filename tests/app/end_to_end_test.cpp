// A user's walk through the running program: the real forms, the real event
// loop, keys and clicks as a user makes them, and what the user would see at
// each step — captions, list lines, the picture's title, the printed pages.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QtEndian>

#include "app/form_set.h"
#include "controls/interval_timer.h"
#include "app/main_form.h"
#include "controls/read_only_memo.h"
#include "controls/tab_list_box.h"
#include "graphs/gb_graph1_form.h"
#include "graphs/image_display_form.h"
#include "offices/introduction_form.h"
#include "screens/compressibility_form.h"
#include "screens/model_selection_chart_form.h"
#include "selection/selection_form.h"
#include "tests/app/app_fixture.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/pdf_tools.h"

namespace {

// Replaces what an edit holds by typing, as a user does.
void Type(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

// Presses Alt + `key` in `window` once the window system has made it the
// active one, as it does for the window a user works in.
void PressAlt(QWidget* window, Qt::Key key) {
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << window->windowTitle().toStdString();
  QTest::keyClick(window, key, Qt::AltModifier);
}

// Clicks a button of the active window.
void Click(QWidget* button) {
  button->window()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(button->window())) << button->window()->windowTitle().toStdString();
  QTest::mouseClick(button, Qt::LeftButton);
}

QStringList Texts(const std::vector<platform::TextRecord>& log) {
  QStringList texts;
  for (const platform::TextRecord& r : log) texts << r.Text;
  return texts;
}

class EndToEndTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    forms_ = StartUp(Options());
    main_ = &forms_->MainForm();
  }
  void TearDown() override {
    forms_.reset();
    AppFixture::TearDown();
  }
  // Opens a menu screen with its button, runs `walk` inside it, and checks
  // that the screen closed and the menu came back to life.
  void Visit(QPushButton* button, QDialog* screen, const std::function<void()>& walk) {
    ASSERT_NE(screen, nullptr) << button->text().toStdString();
    {
      ModalGuard guard(*screen, walk, std::chrono::seconds(60));
      Click(button);
    }
    EXPECT_FALSE(screen->isVisible()) << button->text().toStdString();
    EXPECT_TRUE(main_->SlideshowEnabled);
  }
  QString Pdf(const QString& name) const { return Dir() + QLatin1Char('/') + name; }

  std::unique_ptr<FormSet> forms_;
  TGasBoostMainForm* main_ = nullptr;
};

TEST_F(EndToEndTest, AUsersWalkThroughEveryScreen) {
  main_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main_));
  EXPECT_EQ(main_->windowTitle(), "Quorin Air Driven Gas Boosters");

  // The introduction shows the chosen office and closes with Alt+M.
  auto* intro = forms_->Find<TGasBoosterIntroductionForm>();
  Visit(main_->QuorinIntroBitBtn, intro, [&] {
    EXPECT_EQ(intro->windowTitle(), "Quorin Introduction");
    EXPECT_TRUE(intro->OfficeAddrMemo->toPlainText().contains(Shared.Offices[static_cast<size_t>(Shared.OfficeIndex)][1]));
    PressAlt(intro, Qt::Key_M);
  });

  // The descriptive screens.
  for (QPushButton* button : {main_->ApplicationsBitBtn, main_->GeneralDescriptionBitBtn}) {
    QDialog* screen = nullptr;
    {
      ModalGuard guard([&](QDialog& d) {
        screen = &d;
        EXPECT_TRUE(d.windowTitle().startsWith("Quorin Air Driven Gas Boosters")) << d.windowTitle().toStdString();
        PressAlt(&d, Qt::Key_M);
      });
      Click(button);
    }
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isVisible());
  }

  // The chart, metric at first, printed to a PDF.
  auto* chart = forms_->Find<TgbModelSelectionChartForm>();
  dialogs_->PdfPath = Pdf("chart.pdf");
  Visit(main_->ModelSelectionChartBitBtn, chart, [&] {
    const QStringList lines = chart->TabListBox1->Lines();
    ASSERT_EQ(lines.size(), 44);
    EXPECT_TRUE(lines[0].contains("KV - 15")) << lines[0].toStdString();
    Click(chart->PrintBitBtn);
    PressAlt(chart, Qt::Key_M);
  });
  const QString chartText = PdfText(Pdf("chart.pdf"));
  EXPECT_TRUE(chartText.contains("14KVT-125/315")) << chartText.toStdString();

  // The typical request: the air, the inlet, the outlet and the flow typed in,
  // "List Selections", the graph and the drawing of a listed model, a data
  // sheet and the list printed.
  auto* selection = forms_->Find<TgasBoostSelectionForm>();
  auto* graphs = forms_->Find<TgbGraph1Form>();
  auto* display = forms_->Find<TimageDisplayForm>();
  ASSERT_NE(graphs, nullptr);
  ASSERT_NE(display, nullptr);
  std::vector<platform::TextRecord> picture;
  graphs->PerformanceGraphImage.TextLog = &picture;
  Visit(main_->SelectionBitBtn, selection, [&] {
    EXPECT_EQ(selection->windowTitle(), "Quorin Air Driven Gas Boosters  -  Selection");
    Type(selection->pAirDrivePsiEdit, "90");
    Type(selection->qAirScfmEdit, "250");
    Type(selection->pSupplyPsiEdit, "100");
    Type(selection->pOutletPsiEdit, "200");
    Type(selection->FlowrateReqdScfmEdit, "10");
    Click(selection->ListSelectionsBitBtn);
    const QStringList lines = selection->SelectionTabListBox->Lines();
    ASSERT_FALSE(lines.isEmpty());
    ASSERT_TRUE(lines[0].startsWith("\tKVD-1.5\t")) << lines[0].toStdString();
    EXPECT_EQ(selection->SelectionTabListBox->ItemIndex(), 0);

    // The graph of the first model, with the duty marked, and its data sheet.
    dialogs_->PdfPath = Pdf("sheet.pdf");
    {
      ModalGuard shown(*display, [&] {
        EXPECT_EQ(display->windowTitle(), "Quorin Air Driven Gas Boosters - Selected Model");
        Click(display->printBitBtn);
        Click(display->OkBitBtn);
      });
      picture.clear();
      Click(selection->DrawGraphBitBtn);
    }
    EXPECT_TRUE(Texts(picture).contains("Gas Flow"));
    EXPECT_TRUE(Texts(picture).contains("KVD-1.5"));
    const QString sheet = PdfText(Pdf("sheet.pdf"));
    EXPECT_TRUE(sheet.contains("Gas Booster Data sheet")) << sheet.toStdString();

    // Its drawing, in inches first.
    {
      ModalGuard shown(*display, [&] { PressAlt(display, Qt::Key_O); });
      picture.clear();
      Click(selection->ShowDrawingBitBtn);
    }
    EXPECT_EQ(Shared.DisplayState, kDisplayDrawingInches);
    EXPECT_TRUE(Texts(picture).contains("KVD-1.5"));
    EXPECT_TRUE(Texts(picture).filter("\"").size() > 0) << Texts(picture).join('|').toStdString();

    dialogs_->PdfPath = Pdf("list.pdf");
    Click(selection->PrintBitBtn);
    PressAlt(selection, Qt::Key_M);
  });
  const QString list = PdfText(Pdf("list.pdf"));
  EXPECT_TRUE(list.contains("Constant pressure source feeding continous process")) << list.toStdString();
  EXPECT_TRUE(list.contains("KVD-1.5"));

  // Dimensions & Graphs opens on the model the selection left (model 1 of its
  // own list) and shows the last picture's kind; the gas screen.
  Visit(main_->DimensionsBitBtn, graphs, [&] {
    EXPECT_EQ(graphs->windowTitle(), "Quorin Air Driven Gas Boosters  -  Dimensions & Graphs");
    picture.clear();
    Click(graphs->DrawGraphBitBtn);
    EXPECT_TRUE(Texts(picture).contains("Gas Flow"));
    PressAlt(graphs, Qt::Key_M);
  });
  graphs->PerformanceGraphImage.TextLog = nullptr;
  auto* gas = forms_->Find<TgbCompressibilityForm>();
  Visit(main_->GasCompressibilityBitBtn, gas, [&] { PressAlt(gas, Qt::Key_M); });

  // Nothing went wrong along the way, and Close remembers the office.
  EXPECT_TRUE(dialogs_->Messages.empty()) << dialogs_->Texts().join('|').toStdString();
  Shared.OfficeIndex = 3;
  Click(main_->closeBitBtn);
  EXPECT_FALSE(main_->isVisible());
  QFile index(Dir() + "/QCompanyIdx02.dat");
  ASSERT_TRUE(index.open(QIODevice::ReadOnly));
  const QByteArray bytes = index.readAll();
  ASSERT_EQ(bytes.size(), 4);
  EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData()), 3);
}

}  // namespace
