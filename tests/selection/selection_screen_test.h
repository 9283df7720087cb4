#pragma once
// The selection screen with the Selected Model display and Dimensions & Graphs behind
// it, made as the program makes them, every message box recorded instead of shown.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "catalogue/shared_state.h"
#include "graphs/gb_graph1_form.h"
#include "graphs/image_display_form.h"
#include "offices/offices.h"
#include "selection/selection_form.h"
#include "tests/support/recording_dialogs.h"

class SelectionScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiseSharedState();
    FillBuiltInOffices();
    graph = std::make_unique<TgbGraph1Form>();
    display = std::make_unique<TimageDisplayForm>(graph.get());
    MakeScreen();
  }

  // A new screen in place of the last, shown.
  void MakeScreen() {
    form.reset();
    form = std::make_unique<TgasBoostSelectionForm>(display.get());
    form->show();
  }
  // The screen active, as a user's typing and shortcuts need it.
  void Activate() {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  ScopedRecordingDialogs dialogs;
  std::unique_ptr<TgbGraph1Form> graph;
  std::unique_ptr<TimageDisplayForm> display;
  std::unique_ptr<TgasBoostSelectionForm> form;
};
