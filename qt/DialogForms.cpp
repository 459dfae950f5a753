/*
 * Looks the template id up in a fixed table of form builders; an id not in it gives an empty
 * function, which must be tested before it is called.
 */
#include "DialogForms.h"

#include "res/resource.h"

#include <utility>

DialogFormBuilder DialogForm(unsigned nIDTemplate) {
    const std::pair<unsigned, void (*)(QDialog&)> forms[] = {
        {IDD_PROPERTIES, &BuildPropertiesForm}, {IDD_LOAD, &BuildLoadsForm},
        {IDD_SUPPORT, &BuildSupportForm},       {IDD_GRIDDLG, &BuildJointGridForm},
        {IDD_BMDISP, &BuildResultsForm},
    };
    for (const auto& [nID, build] : forms) {
        if (nID == nIDTemplate) {
            return build;
        }
    }
    return {};
}
