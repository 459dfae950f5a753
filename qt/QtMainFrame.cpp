/*
 * Builds the application's main window around a CTrabexApp. Actions made from the command table
 * back the menus, the toolbar and the shortcuts; each runs through RunCommand into the application
 * and then refreshes every action's enabled and checked state. Views are pages of one stacked
 * widget, and all but scroll views share a single view transform. That transform is stored per
 * document path under the zoom group and restored when a file is opened. One printer object serves
 * page setup, print dialogs and previews, while direct printing uses a fresh one.
 */
#include "QtMainFrame.h"

#include "AboutDlg.h"
#include "PrintJob.h"
#include "ProgramIdentity.h"
#include "QtText.h"
#include "QtViewHost.h"
#include "ReportDialog.h"
#include "ResultTablesWindow.h"
#include "SettingsStore.h"
#include "ToolBarIcons.h"
#include "app/CommandTable.h"
#include "app/TrabexApp.h"
#include "platform/ScrollView.h"
#include "res/resource.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

namespace {

const char* const kRecentGroup = "Recent File List";
const char* const kZoomGroup = "View Zoom";
// A view's note stays long enough to be read and then gives the bar back to "Ready", so that
// it cannot outlive what it said by long.
constexpr int kStatusNoteMs = 20000;

// A file's key in the settings store: its path with the store's separators escaped.
QString ZoomKey(const std::string& path) {
    return QString::fromLatin1(QUrl::toPercentEncoding(PathToQ(path)));
}

} // namespace

CQtMainFrame::CQtMainFrame(CMessageService::Presenter presenter)
    : m_messages(presenter ? std::move(presenter) : [this](const std::string& text) {
          // With no presenter given, messages appear as a modal warning box over this window.
          QMessageBox box(QMessageBox::Warning, "Trabex", ToQ(text), QMessageBox::Ok, this);
          box.exec();
      }),
      m_printer(QPrinter::HighResolution) {
    setObjectName("IDR_MAINFRAME");
    m_pStack = new QStackedWidget(this);
    setCentralWidget(m_pStack);
    BuildActions();
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    resize(1024, 768);
    // The application is made once the actions, menus and stack exist, and it is given the recent
    // files read from the settings.
    m_app = std::make_unique<CTrabexApp>(*this, m_messages, LoadRecentFiles());
    // The tables window follows every change of the results as it happens, whatever caused it: a
    // command, a dialog, a click on the drawing, a repaint that solved the problem.
    m_app->GetDoc().SetResultsListener([this] {
        if (m_pResultTables != nullptr) {
            m_pResultTables->Follow();
        }
    });
    UpdateCommandStates();
}

// The windows go first: they show what the application owns.
CQtMainFrame::~CQtMainFrame() {
    // The listener is cleared first, so that no change of results during teardown reaches the
    // deleted tables window.
    m_app->GetDoc().SetResultsListener({});
    delete m_pResultTables;
    delete m_pStack;
    m_pStack = nullptr;
    m_hosts.clear();
    m_app.reset();
}

QAction* CQtMainFrame::Action(unsigned nID) const {
    auto it = m_actions.find(nID);
    return it != m_actions.end() ? it->second : nullptr;
}

CQtViewHost* CQtMainFrame::HostOf(CView& view) const {
    auto it = m_hosts.find(&view);
    return it != m_hosts.end() ? it->second : nullptr;
}

void CQtMainFrame::BuildActions() {
    for (const CCommandInfo& info : CCommandTable::Commands()) {
        auto* action = new QAction(ToQ(info.strMenuText), this);
        action->setData(info.nID);
        action->setStatusTip(ToQ(CCommandTable::StatusPrompt(info.nID)));
        const std::string tip = CCommandTable::ToolTip(info.nID);
        if (!tip.empty()) {
            action->setToolTip(ToQ(tip));
            action->setIconText(ToQ(tip));
        }
        QList<QKeySequence> keys;
        // An action takes every accelerator with its id, so a command can have several shortcuts.
        for (const CAccelerator& key : CCommandTable::Accelerators()) {
            if (key.nID == info.nID) {
                keys << QKeySequence(ToQ(key.strKey));
            }
        }
        action->setShortcuts(keys);
        // The toolbar and status bar commands are checkable whatever the table says, so that
        // UpdateCommandStates sets their check marks.
        action->setCheckable(info.bCheckable || info.nID == ID_VIEW_TOOLBAR ||
                             info.nID == ID_VIEW_STATUS_BAR);
        const unsigned nID = info.nID;
        connect(action, &QAction::triggered, this, [this, nID] { RunCommand(nID); });
        addAction(action); // accelerators work without a menu item too
        m_actions[info.nID] = action;
    }
}

void CQtMainFrame::BuildMenus() {
    for (const CMenuInfo& info : CCommandTable::Menus()) {
        QMenu* menu = menuBar()->addMenu(ToQ(info.strTitle));
        bool bAfterRecent = false;
        for (unsigned nID : info.items) {
            if (nID == kSeparator) {
                QAction* separator = menu->addSeparator();
                // The first separator after the first recent-file item becomes the anchor before
                // which RebuildRecentFiles inserts the list.
                if (bAfterRecent) {
                    m_pRecentAnchor = separator;
                    bAfterRecent = false;
                }
                continue;
            }
            menu->addAction(Action(nID));
            // Any other item in between resets the flag, so only a separator right after the
            // recent-file item is taken.
            bAfterRecent = nID == ID_FILE_MRU_FILE1;
        }
        // Each menu refreshes the command states as it opens, and the menu holding the anchor also
        // rebuilds its recent-file lines.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            if (menu->actions().contains(m_pRecentAnchor)) {
                RebuildRecentFiles(menu);
            }
            UpdateCommandStates();
        });
    }
}

// With no recent file the menu shows the disabled "Recent File"; otherwise one numbered line
// per file.
void CQtMainFrame::RebuildRecentFiles(QMenu* menu) {
    const auto& entries = m_app->GetRecentFiles().Entries();
    // Four items are removed by id whatever the list holds, so the recent-file ids must follow one
    // another from ID_FILE_MRU_FILE1.
    for (unsigned i = 0; i < 4; ++i) {
        menu->removeAction(Action(ID_FILE_MRU_FILE1 + i));
    }
    if (entries.empty()) {
        Action(ID_FILE_MRU_FILE1)->setText("Recent File");
        menu->insertAction(m_pRecentAnchor, Action(ID_FILE_MRU_FILE1));
        return;
    }
    // With two files the lines read "&1 path" and "&2 path"; files past the fourth are not shown.
    for (unsigned i = 0; i < entries.size() && i < 4; ++i) {
        QAction* action = Action(ID_FILE_MRU_FILE1 + i);
        action->setText(QString("&%1 %2").arg(i + 1).arg(PathToQ(entries[i])));
        menu->insertAction(m_pRecentAnchor, action);
    }
}

void CQtMainFrame::BuildToolBar() {
    m_pToolBar = addToolBar("Standard");
    m_pToolBar->setObjectName("AFX_IDW_TOOLBAR");
    m_pToolBar->setMovable(true);
    m_pToolBar->setIconSize(QSize(16, 15));
    for (unsigned nID : CCommandTable::ToolBar()) {
        if (nID == kSeparator) {
            m_pToolBar->addSeparator();
            continue;
        }
        QAction* action = Action(nID);
        action->setIcon(CToolBarIcons::Icon(nID, style()));
        m_pToolBar->addAction(action);
    }
}

void CQtMainFrame::BuildStatusBar() {
    auto* message = new QLabel("Ready", this);
    message->setObjectName("ID_SEPARATOR");
    // The stretch of 1 gives the message label all the width the indicators leave.
    statusBar()->addWidget(message, 1);
    const std::pair<const char*, const char*> indicators[] = {
        {"CAP", "ID_INDICATOR_CAP"}, {"NUM", "ID_INDICATOR_NUM"}, {"SCRL", "ID_INDICATOR_SCRL"}};
    for (const auto& [text, name] : indicators) {
        auto* pane = new QLabel(text, this);
        pane->setObjectName(name);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        // Each pane is as wide as the widest text, "SCRL", plus 12 pixels, so the three panes
        // match.
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance("SCRL") + 12);
        // The lock keys' states cannot be read portably: the panes stay greyed.
        pane->setEnabled(false);
        statusBar()->addPermanentWidget(pane);
    }
}

// Zooming changes how the problem is shown, not the problem: the notes a repaint raises are not
// shown again for it.
void CQtMainFrame::RunCommand(unsigned nID) {
    if (nID != ID_ZOOM_IN && nID != ID_ZOOM_OUT && nID != ID_ZOOM_FIT) {
        m_messages.UserActed();
    }
    m_app->OnCommand(nID);
    // Every command, whatever it changed, is followed by a refresh of all action states.
    UpdateCommandStates();
}

void CQtMainFrame::UpdateCommandStates() {
    // No application exists while the constructor builds the window, or after the destructor has
    // reset it.
    if (!m_app) {
        return;
    }
    for (const auto& [nID, action] : m_actions) {
        const CRouteAnswer answer = m_app->QueryCommand(nID);
        action->setEnabled(answer.bEnabled);
        if (action->isCheckable()) {
            // A nonzero check value counts as checked.
            action->setChecked(answer.nCheck != 0);
        }
    }
}

CViewHost* CQtMainFrame::CreateViewWindow(CView& view) {
    auto* host = new CQtViewHost(
        view, m_messages,
        [this](CView& printed, bool bPreview) { PrintWithDialog(printed, bPreview); }, m_pStack);
    host->SetAfterRender([this] { UpdateCommandStates(); });
    // The manual scrolls its text; the problem views share one zoom.
    if (dynamic_cast<CScrollView*>(&view) == nullptr) {
        // These hosts get the frame's transform, along with RememberZoom to store it for the file.
        host->ShareTransform(m_viewTransform, [this] { RememberZoom(); });
    }
    host->SetStatusHandler(
        [this](const std::string& text) { statusBar()->showMessage(ToQ(text), kStatusNoteMs); });
    m_pStack->addWidget(host->Outer());
    m_hosts[&view] = host;
    return host;
}

// A view shown anew is painted afresh, as an uncovered window would be.
void CQtMainFrame::ShowViewWindow(CView& view, bool bShow) {
    CQtViewHost* host = HostOf(view);
    // Hiding is not acted on: the stack shows one page, and showing another view replaces it.
    if (host == nullptr || !bShow) {
        return;
    }
    m_pStack->setCurrentWidget(host->Outer());
    host->Invalidate(true);
}

void CQtMainFrame::SetWindowTitle(const std::string& title) {
    setWindowTitle(ToQ(title));
}

void CQtMainFrame::ProblemFileNamed(const std::string& path, bool bOpened) {
    // For a name given without opening a file, the present zoom is stored under the document's
    // path, if it has one.
    if (!bOpened) {
        RememberZoom();
        return;
    }
    const std::string text =
        CPerFileSettings(kZoomGroup).Value(ZoomKey(path)).toString().toStdString();
    // A file with no stored zoom, or with text that does not parse, gets the default transform.
    SetViewTransform(CViewTransform::FromText(text).value_or(CViewTransform{}));
}

void CQtMainFrame::SetViewTransform(const CViewTransform& transform) {
    m_viewTransform = transform;
    for (const auto& [view, host] : m_hosts) {
        host->Invalidate(true);
    }
    // Storing the transform at once keeps the settings in step with every transform set.
    RememberZoom();
}

void CQtMainFrame::RememberZoom() {
    // An untitled document has no key to store under.
    if (!m_app || m_app->GetDocument().GetPathName().empty()) {
        return;
    }
    const CPerFileSettings zooms(kZoomGroup);
    const QString key = ZoomKey(m_app->GetDocument().GetPathName());
    // A default view removes the key, so that only files with a changed zoom are listed.
    if (m_viewTransform.IsIdentity()) {
        zooms.Remove(key);
    } else {
        zooms.SetValue(key, ToQ(m_viewTransform.ToText()));
    }
}

bool CQtMainFrame::IsBarVisible(unsigned nBarID) const {
    if (nBarID == ID_VIEW_TOOLBAR) {
        // isHidden, unlike isVisible, does not depend on the window itself being shown. Any id
        // other than the toolbar's means the status bar.
        return !m_pToolBar->isHidden();
    }
    return !statusBar()->isHidden();
}

void CQtMainFrame::ShowBar(unsigned nBarID, bool bShow) {
    if (nBarID == ID_VIEW_TOOLBAR) {
        m_pToolBar->setVisible(bShow);
    } else {
        statusBar()->setVisible(bShow);
    }
}

std::optional<std::string> CQtMainFrame::PromptOpenFileName() {
    const QString path = QFileDialog::getOpenFileName(this, "Open");
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return PathFromQ(path);
}

std::optional<std::string> CQtMainFrame::PromptSaveFileName(const std::string& suggested) {
    const QString path = QFileDialog::getSaveFileName(this, "Save As", PathToQ(suggested));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return PathFromQ(path);
}

void CQtMainFrame::ShowAbout() {
    CAboutDlg about(this);
    about.exec();
}

// One tables window at a time: chosen again, it comes to the front.
void CQtMainFrame::ShowResultTables() {
    // The window is a child of this frame and is deleted in the destructor.
    if (m_pResultTables == nullptr) {
        m_pResultTables = new CResultTablesWindow(m_app->GetDoc(), this);
    }
    m_pResultTables->show();
    m_pResultTables->raise();
    m_pResultTables->activateWindow();
}

// Modal: the problem cannot change while the report is being written.
void CQtMainFrame::ShowReport() {
    CReportDialog dialog(m_app->GetDoc(), m_app->GetDocument().GetPathName(), m_messages, this);
    dialog.exec();
}

void CQtMainFrame::PrintSetup() {
    // Works on the shared printer, so its page settings carry over to later print dialogs and
    // previews.
    QPageSetupDialog setup(&m_printer, this);
    setup.exec();
}

void CQtMainFrame::LabelPrint(QPrinter& printer) {
    printer.setDocName(ToQ(m_app->GetDocument().GetTitle()));
    printer.setCreator(CProgramIdentity::Creator());
}

void CQtMainFrame::PrintWithDialog(CView& view, bool bPreview) {
    LabelPrint(m_printer);
    if (bPreview) {
        QPrintPreviewDialog preview(&m_printer, this);
        // The preview can ask for its pages more than once, as its settings change; each time the
        // whole view is printed again in preview mode.
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [this, &view](QPrinter* printer) {
                    CPrintJob::PrintPages(view, *printer, m_messages, true);
                });
        preview.exec();
        return;
    }
    QPrintDialog dialog(&m_printer, this);
    // Pages are printed only when the dialog is accepted.
    if (dialog.exec() == QDialog::Accepted) {
        CPrintJob::PrintPages(view, m_printer, m_messages, false);
    }
}

bool CQtMainFrame::PrintViewDirect(CView& view, const std::string& pdfPath) {
    // A print run from the command line has no window on screen, but the views still need
    // their size: lay the frame out without showing it.
    if (!isVisible()) {
        // WA_DontShowOnScreen lets show() lay out the window without it appearing. processEvents
        // lets that layout take effect before any page is printed.
        setAttribute(Qt::WA_DontShowOnScreen);
        show();
        QCoreApplication::processEvents();
    }
    QPrinter printer(QPrinter::HighResolution);
    LabelPrint(printer);
    if (!pdfPath.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PathToQ(pdfPath));
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        m_messages.Show("No printer is installed: nothing was printed.");
        return false;
    }
    return CPrintJob::PrintPages(view, printer, m_messages, false);
}

void CQtMainFrame::Exit() {
    close();
}

void CQtMainFrame::StoreRecentFiles(const std::vector<std::string>& paths) {
    // Nothing is written when the stored list already matches.
    if (paths == LoadRecentFiles()) {
        return;
    }
    CSettings settings;
    settings.beginGroup(kRecentGroup);
    // Removing the whole group first leaves no keys behind from a longer earlier list.
    settings.remove("");
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Keys are numbered from File1, the way LoadRecentFiles reads them.
        settings.setValue(QString("File%1").arg(i + 1), PathToQ(paths[i]));
    }
    settings.endGroup();
}

std::vector<std::string> CQtMainFrame::ManualFiles() const {
    std::vector<std::string> paths;
    for (const QString& path :
         CProgramIdentity::ManualFiles(QCoreApplication::applicationDirPath())) {
        paths.push_back(PathFromQ(path));
    }
    return paths;
}

std::vector<std::string> CQtMainFrame::LoadRecentFiles() {
    CSettings settings;
    settings.beginGroup(kRecentGroup);
    std::vector<std::string> paths;
    for (std::size_t i = 1; i <= CRecentFileList::kMaxFiles; ++i) {
        const QString path = settings.value(QString("File%1").arg(i)).toString();
        // Empty and over-long entries are skipped, so the list closes up: File1 and File3 alone
        // give two paths.
        if (!path.isEmpty() && path.size() <= CSettingsStore::kMaxTextLength) {
            paths.push_back(PathFromQ(path));
        }
    }
    return paths;
}
