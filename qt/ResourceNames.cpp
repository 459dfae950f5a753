/*
 * Maps the numeric ids of dialogs and dialog controls to the spelling of their resource
 * identifiers. The names serve as object names for windows and widgets. kNames is a fixed table
 * that ResourceName searches from the top, so if two identifiers share a value, the one listed
 * first is the name returned.
 */
#include "ResourceNames.h"

#include "platform/Dialog.h"
#include "res/resource.h"

#include <utility>

namespace {

// The name is spelled once, by the identifier itself.
#define TRABEX_NAMED(id) std::pair<unsigned, const char*>(id, #id)

// Each entry pairs an id with its spelling, not its value, because # stringizes the macro argument
// before it is expanded. Entries are grouped by the dialog that uses them.
const std::pair<unsigned, const char*> kNames[] = {
    TRABEX_NAMED(IDD_LOAD),
    TRABEX_NAMED(IDD_SUPPORT),
    TRABEX_NAMED(IDD_PROPERTIES),
    TRABEX_NAMED(IDD_GRIDDLG),
    TRABEX_NAMED(IDOK),
    TRABEX_NAMED(IDCANCEL),
    // The loads dialog.
    TRABEX_NAMED(IDC_EDITBEAMNUMB),
    TRABEX_NAMED(IDC_EDITLENGTH),
    TRABEX_NAMED(IDC_EDITPOINTLOAD),
    TRABEX_NAMED(IDC_EDITPOINT),
    TRABEX_NAMED(IDC_EDITUNIFORMLOAD),
    TRABEX_NAMED(IDC_UPOINT1),
    TRABEX_NAMED(IDC_UPOINT2),
    TRABEX_NAMED(IDC_EDITYIELD),
    TRABEX_NAMED(IDC_EDITAREA),
    TRABEX_NAMED(IDC_EDITMODULUS),
    TRABEX_NAMED(IDC_EDITSECMAREA),
    TRABEX_NAMED(IDC_RADIO_SAME),
    TRABEX_NAMED(IDC_RADIO_DIFFER),
    TRABEX_NAMED(IDC_YOUNGS),
    TRABEX_NAMED(IDC_PROPERTY),
    TRABEX_NAMED(IDC_UNLOAD),
    TRABEX_NAMED(IDUPLOAD),
    TRABEX_NAMED(IDC_GlobLOADS),
    TRABEX_NAMED(IDC_GPLoad),
    TRABEX_NAMED(IDC_GPloadMet),
    TRABEX_NAMED(IDC_GULoad),
    TRABEX_NAMED(IDC_GULoadP1),
    TRABEX_NAMED(IDC_GULoadP2),
    // The supports dialog.
    TRABEX_NAMED(IDC_EDITBNum),
    TRABEX_NAMED(IDC_EDITEnd1),
    TRABEX_NAMED(IDC_EDITEnd2),
    TRABEX_NAMED(IDC_JOINTNO),
    TRABEX_NAMED(IDC_JOINTLD),
    TRABEX_NAMED(IDC_VJLod),
    TRABEX_NAMED(IDC_HJLod),
    // The properties dialog.
    TRABEX_NAMED(IDC_PROPNUMB),
    TRABEX_NAMED(IDC_AREA),
    TRABEX_NAMED(IDC_YIELDSTRESS),
    TRABEX_NAMED(IDC_SECTIONMODULUS),
    TRABEX_NAMED(IDC_SECMOMAREA),
    TRABEX_NAMED(IDC_YOUNGSMOD),
    TRABEX_NAMED(IDC_QUERY),
    // The joint grid dialog.
    TRABEX_NAMED(IDC_GRIDctrl),
    TRABEX_NAMED(IDC_QueryJts),
    TRABEX_NAMED(IDC_UpdateJts),
};

#undef TRABEX_NAMED

} // namespace

QString ResourceName(unsigned nID) {
    // This is a linear scan of a few dozen entries, returning on the first id that matches.
    for (const auto& [id, name] : kNames) {
        if (id == nID) {
            return QString::fromLatin1(name);
        }
    }
    // An id missing from the table gives an empty QString.
    return {};
}
