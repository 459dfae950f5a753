#pragma once

#include <QString>

// The resource name of a dialog's or a dialog control's id ("IDD_LOAD", "IDC_AREA", "IDOK"): the
// object name of its window or widget. Empty for an id that no dialog uses.
QString ResourceName(unsigned nID);
