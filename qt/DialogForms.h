#pragma once

#include <functional>

class QDialog;

// Builds a dialog's widgets into the dialog: each control the dialog's code talks to carries
// its resource name as object name (ResourceName).
using DialogFormBuilder = std::function<void(QDialog&)>;

// The form of the dialog with this template id; empty when there is none.
DialogFormBuilder DialogForm(unsigned nIDTemplate);

// The forms of the definition view's dialogs.
void BuildPropertiesForm(QDialog& dialog);
void BuildLoadsForm(QDialog& dialog);
void BuildSupportForm(QDialog& dialog);
void BuildJointGridForm(QDialog& dialog);

// The results dialog of the solution view.
void BuildResultsForm(QDialog& dialog);
