#include "DialogForms.h"

DialogFormBuilder DialogForm(unsigned /*nIDTemplate*/) {
    return {};
}
