/*
 * Pairs each form's class name with a factory in one fixed table; FormSet copies the pairs into
 * its entries and calls a factory when that form is first wanted.
 */
#include "app/form_table.h"

#include "app/main_form.h"
#include "drawings/drawing_bitmaps.h"
#include "graphs/adjust_air_drive_form.h"
#include "graphs/gb_graph1_form.h"
#include "graphs/image_display_form.h"
#include "graphs/model_data_form.h"
#include "offices/introduction_form.h"
#include "screens/applications_form.h"
#include "screens/compressibility_form.h"
#include "screens/general_description_form.h"
#include "screens/images_form.h"
#include "screens/model_letter_code_form.h"
#include "screens/model_selection_chart_form.h"
#include "screens/multi_pump_form.h"
#include "selection/selection_form.h"

// The main window must stay first, because FormSet makes the front entry at once and casts it to
// TGasBoostMainForm. Names must match the class spelling exactly, capitals included, since Find
// looks a form up by its Qt meta-object name. TGasBoostDrgImagesForm comes through ProgramStore,
// so it has no window and FormSet::Form gives nullptr for it.
const std::vector<FormSlot>& FormTable() {
  // clang-format off
  static const std::vector<FormSlot> table = {
    {"TGasBoostMainForm",           Real<TGasBoostMainForm>()},
    {"TgbGraph1Form",               Real<TgbGraph1Form>()},
    {"TGBAdjustAirDriveForm",       Real<TGBAdjustAirDriveForm>()},
    {"TGbModelDataForm",            Real<TGbModelDataForm>()},
    {"TGasBoostDrgImagesForm",      ProgramStore<&GasBoostDrgImagesForm>()},
    {"TimageDisplayForm",           Real<TimageDisplayForm>()},
    {"TgasBoostSelectionForm",      Real<TgasBoostSelectionForm>()},
    {"TgbGeneralDescriptionForm",   Real<TgbGeneralDescriptionForm>()},
    {"TgbApplicationsForm",         Real<TgbApplicationsForm>()},
    {"TgbModelSelectionChartForm",  Real<TgbModelSelectionChartForm>()},
    {"TmodelLetterCodeForm",        Real<TmodelLetterCodeForm>()},
    {"TMultiPumpForm",              Real<TMultiPumpForm>()},
    {"TgbCompressibilityForm",      Real<TgbCompressibilityForm>()},
    {"TgbImagesForm",               Real<TgbImagesForm>()},
    {"TGasBoosterIntroductionForm", Real<TGasBoosterIntroductionForm>()},
  };
  // clang-format on
  return table;
}
