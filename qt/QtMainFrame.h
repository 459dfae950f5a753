#pragma once

#include "app/FrameHost.h"
#include "platform/MessageService.h"
#include "platform/ViewTransform.h"

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>

#include <map>
#include <memory>

class CQtViewHost;
class CResultTablesWindow;
class CTrabexApp;
class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolBar;

// The desktop window: menus, toolbar, accelerators and status bar built from the command
// table; every command goes through the application's route, and the enabled states are read
// back before a menu opens and after every command.
class CQtMainFrame : public QMainWindow, public CFrameHost {
public:
    // presenter: how a message reaches the user; empty means a modal message box.
    explicit CQtMainFrame(CMessageService::Presenter presenter = {});
    ~CQtMainFrame() override;

    CTrabexApp& App() { return *m_app; }
    CMessageService& Messages() { return m_messages; }
    QAction* Action(unsigned nID) const;
    CQtViewHost* HostOf(CView& view) const;

    // Runs a command as a user's choice would, then refreshes the enabled states.
    void RunCommand(unsigned nID);
    void UpdateCommandStates();

    CViewHost* CreateViewWindow(CView& view) override;
    void ShowViewWindow(CView& view, bool bShow) override;
    void RecalcLayout() override {}
    void SetWindowTitle(const std::string& title) override;
    bool IsBarVisible(unsigned nBarID) const override;
    void ShowBar(unsigned nBarID, bool bShow) override;
    std::optional<std::string> PromptOpenFileName() override;
    std::optional<std::string> PromptSaveFileName(const std::string& suggested) override;
    void ShowAbout() override;
    void ShowResultTables() override;
    void ShowReport() override;
    void PrintSetup() override;
    bool PrintViewDirect(CView& view, const std::string& pdfPath) override;
    void Exit() override;
    void StoreRecentFiles(const std::vector<std::string>& paths) override;
    std::vector<std::string> ManualFiles() const override;
    void ProblemFileNamed(const std::string& path, bool bOpened) override;

    // The zoom both problem views are shown through.
    const CViewTransform& ViewTransform() const { return m_viewTransform; }
    // Shows both problem views through this zoom from their next repaint on.
    void SetViewTransform(const CViewTransform& transform);

    static std::vector<std::string> LoadRecentFiles();

private:
    void BuildActions();
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void RebuildRecentFiles(QMenu* menu);
    void PrintWithDialog(CView& view, bool bPreview);
    // A printed document (a PDF above all) is titled with the problem's name and tells which
    // program made it.
    void LabelPrint(QPrinter& printer);
    // The zoom of each problem file lives in the settings store, never in the file.
    void RememberZoom();

    CMessageService m_messages;
    QStackedWidget* m_pStack = nullptr;
    QToolBar* m_pToolBar = nullptr;
    std::map<unsigned, QAction*> m_actions;
    std::map<CView*, CQtViewHost*> m_hosts;
    QAction* m_pRecentAnchor = nullptr;
    QPrinter m_printer;
    CViewTransform m_viewTransform;
    QPointer<CResultTablesWindow> m_pResultTables;
    std::unique_ptr<CTrabexApp> m_app;
};
