#pragma once

#include <optional>
#include <string>
#include <vector>

class CView;
class CViewHost;

// What the main frame's logic needs from the window system: view windows, bars, dialogs,
// printing and the settings store. The desktop program implements it; tests fake it.
class CFrameHost {
public:
    virtual ~CFrameHost() = default;

    // A window for a new view, not shown yet; it lives as long as the frame.
    virtual CViewHost* CreateViewWindow(CView& view) = 0;
    virtual void ShowViewWindow(CView& view, bool bShow) = 0;
    // Lets the shown view fill the frame's client area.
    virtual void RecalcLayout() = 0;
    virtual void SetWindowTitle(const std::string& title) = 0;

    // ID_VIEW_TOOLBAR or ID_VIEW_STATUS_BAR.
    virtual bool IsBarVisible(unsigned nBarID) const = 0;
    virtual void ShowBar(unsigned nBarID, bool bShow) = 0;

    // Native file dialogs without a type filter; nothing when the user cancels.
    virtual std::optional<std::string> PromptOpenFileName() = 0;
    virtual std::optional<std::string> PromptSaveFileName(const std::string& suggested) = 0;

    virtual void ShowAbout() = 0;
    // The solved problem's result tables, in a window beside the views that follows the
    // document's results for as long as it stays open.
    virtual void ShowResultTables() = 0;
    // The calculation report's dialog for the solved problem.
    virtual void ShowReport() = 0;
    virtual void PrintSetup() = 0;
    // Prints the view's pages without asking: to the default printer, or to a PDF file when a
    // path is given. False when nothing could be printed.
    virtual bool PrintViewDirect(CView& view, const std::string& pdfPath) = 0;
    virtual void Exit() = 0;

    virtual void StoreRecentFiles(const std::vector<std::string>& paths) = 0;
    // The problem now has this file, opened (bOpened) or saved: a window that remembers how each
    // file was last looked at (its zoom) shows an opened one so again, and keeps a saved one as
    // it is shown.
    virtual void ProblemFileNamed(const std::string& /*path*/, bool /*bOpened*/) {}

    // Where the manual view looks for manual.txt, most wanted first. A host that does not know
    // where the program is installed offers the current directory alone.
    virtual std::vector<std::string> ManualFiles() const { return {"manual.txt"}; }
};
