/*
 * Sizes and styles the dialog once, in the constructor, and centres it when the program shows it,
 * but not when the window system does, as after minimising.
 */
#include "app/placeholder_form.h"

#include <QShowEvent>

#include "controls/form_style.h"

PlaceholderForm::PlaceholderForm(const QString& className, const QString& caption, QSize clientSize) {
  form_style::SetUpFixedForm(*this, className, caption, clientSize, named_colour::Silver, 16);
}

void PlaceholderForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) form_style::CentreOnScreen(*this);
}
