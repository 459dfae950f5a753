#include "DialogForms.h"

#include "res/resource.h"

#include <utility>

DialogFormBuilder DialogForm(unsigned nIDTemplate) {
    const std::pair<unsigned, void (*)(QDialog&)> forms[] = {
        {IDD_BMDISP, &BuildResultsForm},
    };
    for (const auto& [nID, build] : forms) {
        if (nID == nIDTemplate) {
            return build;
        }
    }
    return {};
}
