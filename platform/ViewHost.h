#pragma once

#include "DialogRunner.h"
#include "Types.h"

#include <functional>
#include <string>
#include <utility>

class CDC;
class CView;

// The zoom commands a window may offer for the view it shows.
enum class ZoomStep { In, Out, Fit };

// The window a view lives in. The desktop program gives each view one; tests give a recording one.
// Dialogs the view opens run modally over it (RunModalDialog).
class CViewHost : public CDialogRunner {
public:
    virtual ~CViewHost() = default;

    virtual CRect GetClientRect() const = 0;
    // Asks for a repaint: erase (OnEraseBkgnd) when asked, then OnDraw.
    virtual void Invalidate(bool bErase) = 0;
    // Draws straight onto what the window shows now, without a repaint (click marks and the like).
    virtual void DrawOnWindow(const std::function<void(CDC&)>& draw) = 0;
    // Lays a drawing over what the window shows, drawn afresh whenever the window is shown,
    // until an empty function takes it away. The picture under it stays as it was: setting or
    // removing it runs no repaint of the view, and a repaint keeps it on top.
    virtual void SetOverlay(std::function<void(CDC&)> draw) = 0;
    // A short note for the user in the frame's status bar, where the menu prompts appear; it
    // goes after a while, or sooner when a prompt or another note takes its place. A window
    // without a status bar drops it.
    virtual void ShowStatusText(const std::string& text) = 0;
    // The standard print and print preview of a view.
    virtual void PrintView(CView& view, bool bPreview) = 0;
    // Zooms the window's picture of the view; a window that shows the view at its own scale
    // only ignores it.
    virtual void Zoom(ZoomStep /*step*/) {}
};

// An overlay on a view's window for as long as this object lives (none without a window).
class CScopedOverlay {
public:
    CScopedOverlay(CViewHost* pHost, std::function<void(CDC&)> draw) : m_pHost(pHost) {
        if (m_pHost != nullptr) {
            m_pHost->SetOverlay(std::move(draw));
        }
    }
    ~CScopedOverlay() {
        if (m_pHost != nullptr) {
            m_pHost->SetOverlay({});
        }
    }
    CScopedOverlay(const CScopedOverlay&) = delete;
    CScopedOverlay& operator=(const CScopedOverlay&) = delete;

private:
    CViewHost* m_pHost;
};
