// Saved duties on the selection screen: Ctrl+S writes the screen's duty, Ctrl+O
// shows a saved one as typing it would and lists; a file that cannot be read
// changes nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "catalogue/shared_state.h"
#include "controls/tab_list_box.h"
#include "graphs/gb_graph1_form.h"
#include "graphs/image_display_form.h"
#include "offices/offices.h"
#include "selection/duty_run.h"
#include "selection/selection_form.h"
#include "tests/selection/selection_screen_test.h"
#include "tests/support/recording_dialogs.h"

namespace {

using E = SelectionEntry;

class DutyShortcutsTest : public SelectionScreenTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    SelectionScreenTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(Activate());
  }
  void TearDown() override { platform::NoteFileFolder(QString()); }

  // A screen as the program opens it.
  void OpenScreen() {
    form.reset();
    InitialiseSharedState();
    MakeScreen();
    ASSERT_NO_FATAL_FAILURE(Activate());
  }

  // The key as the user presses it, the file dialog answered with `path`.
  void Press(Qt::Key key, const QString& path) {
    dialogs->FileNames.push_back(path);
    QTest::keyClick(form->pAirDrivePsiEdit, key, Qt::ControlModifier);
  }

  QStringList Lines() const { return form->SelectionTabListBox->Lines(); }

  QTemporaryDir dir;
};

// A fill in metric units whose receiver starts below the inlet: the screen asks to equalise.
TypedDuty MetricFill() {
  TypedDuty duty;
  duty.Type = kAppFillCyl;
  duty.Metric = true;
  duty.Entries[static_cast<size_t>(E::AirDrive)] = "6";
  duty.Entries[static_cast<size_t>(E::AirAvailable)] = " 5000";
  duty.Entries[static_cast<size_t>(E::Inlet)] = "70";
  duty.Entries[static_cast<size_t>(E::ReceiverStart)] = "10";
  duty.Entries[static_cast<size_t>(E::ReceiverFinal)] = "200.0";
  duty.Entries[static_cast<size_t>(E::ReceiverCapacity)] = "50";
  duty.GasType = 2;
  duty.IgnoreAir = true;
  return duty;
}

TEST_F(DutyShortcutsTest, OpeningADutyFillsTheScreenAndListsAsTypingItDoes) {
  const QString path = dir.filePath("fill.qduty");
  ASSERT_EQ(WriteDutyFile(MetricFill(), path), QString());
  Press(Qt::Key_O, path);
  ASSERT_EQ(dialogs->FileQuestions.size(), 1u);
  EXPECT_EQ(dialogs->FileQuestions[0].Question, platform::FileQuestion::Open);
  EXPECT_EQ(dialogs->FileQuestions[0].Title, "Open Duty");
  EXPECT_EQ(dialogs->FileQuestions[0].Filter, "Duties (*.qduty);;All files (*)");

  EXPECT_EQ(form->ApplicationTypeComboBox->currentIndex(), kAppFillCyl);
  EXPECT_TRUE(Shared.MetricUnits);
  EXPECT_EQ(form->metricImperialUnitsBitBtn->text(), "Change to Imperial &Units");
  EXPECT_EQ(form->GasInletPsigLabel->text(), "Gas Inlet barg");
  EXPECT_EQ(form->pAirDrivePsiEdit->text(), "6");
  EXPECT_EQ(form->qAirScfmEdit->text(), " 5000");
  EXPECT_EQ(form->OutCapacityFt3Edit->text(), "50");
  EXPECT_EQ(form->GasTypeComboBox->currentIndex(), 2);
  EXPECT_EQ(Shared.GasType, 2);
  EXPECT_TRUE(form->disableAirQtyLimitCheckBox->isChecked());
  // The question was asked and answered; the receiver now starts at the inlet, as typing would leave it.
  EXPECT_EQ(dialogs->Texts(), QStringList({"Initial outlet pressure is lower than supply pressure!\requalise pressures "
                                           "before starting booster."}));
  EXPECT_EQ(form->OutStartPsiEdit->text(), "70");
  const QStringList opened = Lines();
  ASSERT_FALSE(opened.isEmpty());
  ASSERT_NE(opened.front(), kNoSelections);

  // The same duty typed on a screen just opened.
  OpenScreen();
  dialogs->Messages.clear();
  form->systemBImageClick();
  form->metricImperialUnitsBitBtn->click();
  const TypedDuty typed = MetricFill();
  for (SelectionEntry e : EntriesRead(kAppFillCyl)) {
    QLineEdit* edit = form->EntryEdit(e);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed.EntryText(e));
  }
  form->GasTypeComboBox->setCurrentIndex(2);
  form->GasTypeComboBox->activated(2);
  form->disableAirQtyLimitCheckBox->click();
  form->ListSelectionsBitBtn->click();
  EXPECT_EQ(Lines(), opened);
  EXPECT_EQ(dialogs->Messages.size(), 1u);
  // And what the command-line program and the batch find for the file.
  const DutyRun run = RunDuty(*ReadDutyFile(path).Duty, ListFontMeasure());
  EXPECT_EQ(run.Outcome, DutyOutcome::Question);
}

TEST_F(DutyShortcutsTest, ADutySavedOnTheScreenReopensIdentical) {
  form->systemCImageClick();
  form->metricImperialUnitsBitBtn->click();
  form->InStartPsiEdit->setText("150.5");
  form->InMinimumPsiEdit->setText(" 12");
  form->OutFinalPsiEdit->setText("abc");  // saved as typed: the screen refuses it when listing
  form->GasTypeComboBox->setCurrentIndex(5);
  form->GasTypeComboBox->activated(5);
  form->disableFlowrateLimitCheckBox->setChecked(true);  // hidden on a transfer, kept all the same
  const TypedDuty shown = form->ScreenDuty();
  const QString path = dir.filePath("transfer");
  Press(Qt::Key_S, path);
  ASSERT_EQ(dialogs->FileQuestions.size(), 1u);
  EXPECT_EQ(dialogs->FileQuestions[0].Question, platform::FileQuestion::Save);
  EXPECT_EQ(dialogs->FileQuestions[0].Title, "Save Duty");
  // Named after its type, in the folder of the last file used (none yet: home).
  EXPECT_EQ(dialogs->FileQuestions[0].Suggested, QDir::home().filePath("transfer duty.qduty"));
  // The screen says where the duty is.
  EXPECT_EQ(dialogs->Texts(), QStringList{kDutySavedTo.arg(path)});
  EXPECT_EQ(dialogs->Messages[0].Kind, platform::MessageKind::Information);
  dialogs->Messages.clear();
  const DutyReading saved = ReadDutyFile(path);
  ASSERT_TRUE(saved.Duty) << saved.Message.toStdString();
  EXPECT_EQ(*saved.Duty, shown);
  EXPECT_EQ(saved.Duty->EntryText(E::SupplyMin), " 12");

  OpenScreen();
  Press(Qt::Key_O, path);
  EXPECT_EQ(dialogs->FileQuestions[1].Suggested, dir.path()) << "the folder it was saved in";
  EXPECT_EQ(form->ScreenDuty(), shown);
  EXPECT_EQ(form->InStartPsiEdit->text(), "150.5");
  EXPECT_EQ(form->InCapacityFt3Edit->text(), "141.6");  // as the first screen converted it to litres
  EXPECT_TRUE(form->disableFlowrateLimitCheckBox->isChecked());
  // Listing refused the text as the screen refuses it when typed.
  EXPECT_EQ(dialogs->Texts(), QStringList({"abc is not valid value"}));

  // The next save of a flow duty is proposed beside it.
  form->systemAImageClick();
  Press(Qt::Key_S, QString());
  EXPECT_EQ(dialogs->FileQuestions.back().Suggested, dir.filePath("flow duty.qduty"));
}

TEST_F(DutyShortcutsTest, AFileThatCannotBeReadOrWrittenChangesNothing) {
  form->systemDImageClick();
  form->ListSelectionsBitBtn->click();
  const TypedDuty before = form->ScreenDuty();
  const QStringList listed = Lines();
  dialogs->Messages.clear();  // the emptying's question
  dialogs->Beeps = 0;

  const QString bad = dir.filePath("bad.qduty");
  {
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "quorin-duty", "version": 2, "type": "flow"})");
  }
  Press(Qt::Key_O, bad);
  Press(Qt::Key_O, dir.filePath("missing.qduty"));
  Press(Qt::Key_O, QString());  // the dialog cancelled
  Press(Qt::Key_S, dir.filePath("no/such/folder/d.qduty"));
  Press(Qt::Key_S, QString());
  EXPECT_EQ(dialogs->FileQuestions.size(), 5u);
  EXPECT_EQ(
      dialogs->Texts(),
      QStringList({QStringLiteral("The duty %1 could not be opened:\r\"version\" 2 is not one this program reads: "
                                  "it reads version 1")
                       .arg(bad),
                   QStringLiteral("The duty %1 could not be opened:\rNo such file or directory")
                       .arg(dir.filePath("missing.qduty")),
                   QStringLiteral("The duty could not be saved to %1:\rNo such file or directory")
                       .arg(dir.filePath("no/such/folder/d.qduty"))}));
  for (const RecordedMessage& m : dialogs->Messages) EXPECT_EQ(m.Kind, platform::MessageKind::Error);
  EXPECT_EQ(dialogs->Beeps, 3);
  EXPECT_EQ(form->ScreenDuty(), before);
  EXPECT_EQ(Lines(), listed);
  EXPECT_FALSE(Shared.MetricUnits);
}

// A duty's missing entry takes what the screen shows on opening, in either unit system.
TEST_F(DutyShortcutsTest, TheDefaultEntriesAreTheScreensOpeningTexts) {
  for (SelectionEntry e : EntriesInScreenOrder()) EXPECT_EQ(form->EntryEdit(e)->text(), DefaultEntryText(e, false));
  form->metricImperialUnitsBitBtn->click();
  for (SelectionEntry e : EntriesInScreenOrder()) EXPECT_EQ(form->EntryEdit(e)->text(), DefaultEntryText(e, true));
}

}  // namespace
