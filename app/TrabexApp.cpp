/*
 * Owns the document, the recent-file list, the document wrapper and the frame. It routes each
 * command through the active view, the document, the frame and the application. Opening from the
 * menu, the recent list or the command line all goes through OpenDocumentFile, which reinitialises
 * the views only after a successful load.
 */
#include "TrabexApp.h"

#include "FrameHost.h"
#include "platform/MessageSink.h"
#include "res/resource.h"

// Members are built in declaration order, so m_doc and m_recent exist before m_document takes
// references to them. The first view exists before OnNewDocument runs.
CTrabexApp::CTrabexApp(CFrameHost& host, CMessageSink& messages,
                       const std::vector<std::string>& recentFiles)
    : m_host(host), m_document(m_doc, messages, host, m_recent), m_frame(m_doc, messages, host) {
    m_recent.Assign(recentFiles);
    m_frame.CreateFirstView();
    m_document.OnNewDocument();
}

// Changing the recent-file menu entries without changing kMaxFiles, or the reverse, stops the
// build.
static_assert(ID_FILE_MRU_FILE4 - ID_FILE_MRU_FILE1 + 1 == CRecentFileList::kMaxFiles,
              "one File menu entry for each recent file");

std::span<const CCmdEntry> CTrabexApp::GetMessageMap() const {
    static const CCmdEntry map[] = {
        CCmdEntry::Command(ID_FILE_NEW, &CTrabexApp::OnFileNew),
        CCmdEntry::Command(ID_FILE_OPEN, &CTrabexApp::OnFileOpen),
        CCmdEntry::Command(ID_FILE_PRINT_SETUP, &CTrabexApp::OnFilePrintSetup),
        CCmdEntry::Command(ID_APP_EXIT, &CTrabexApp::OnAppExit),
        CCmdEntry::Command(ID_APP_ABOUT, &CTrabexApp::OnAppAbout),
        CCmdEntry::Command(ID_FILE_MRU_FILE1, &CTrabexApp::OnOpenRecentFile1),
        CCmdEntry::Command(ID_FILE_MRU_FILE2, &CTrabexApp::OnOpenRecentFile2),
        CCmdEntry::Command(ID_FILE_MRU_FILE3, &CTrabexApp::OnOpenRecentFile3),
        CCmdEntry::Command(ID_FILE_MRU_FILE4, &CTrabexApp::OnOpenRecentFile4),
        CCmdEntry::Update(ID_FILE_MRU_FILE1, &CTrabexApp::OnUpdateRecentFile),
        CCmdEntry::Update(ID_FILE_MRU_FILE2, &CTrabexApp::OnUpdateRecentFile),
        CCmdEntry::Update(ID_FILE_MRU_FILE3, &CTrabexApp::OnUpdateRecentFile),
        CCmdEntry::Update(ID_FILE_MRU_FILE4, &CTrabexApp::OnUpdateRecentFile),
    };
    return map;
}

std::array<CCmdTarget*, 4> CTrabexApp::Route() {
    return {m_frame.GetActiveView(), &m_document, &m_frame, this};
}

CRouteAnswer CTrabexApp::QueryCommand(unsigned nID) {
    const auto route = Route();
    return QueryRoute(route, nID);
}

bool CTrabexApp::OnCommand(unsigned nID) {
    const auto route = Route();
    return RouteCommand(route, nID);
}

bool CTrabexApp::OpenDocumentFile(const std::string& path) {
    // On a failed load the views are left untouched and go on showing the current problem.
    if (!m_document.OnOpenDocument(path)) {
        return false;
    }
    for (const auto& view : m_frame.GetViews()) {
        view->OnInitialUpdate();
    }
    return true;
}

bool CTrabexApp::PrintActiveView(const std::string& pdfPath) {
    CView* view = m_frame.GetActiveView();
    // Prints only when the route finds the active view itself as the handler of direct printing.
    // When another target answers, or none does, nothing is printed and the call returns false.
    if (view == nullptr || QueryCommand(ID_FILE_PRINT_DIRECT).pHandler != view) {
        return false;
    }
    return m_host.PrintViewDirect(*view, pdfPath);
}

bool CTrabexApp::ProcessShellCommand(const CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(info.m_strFileName);
    case CCommandLineInfo::FilePrint:
        // The && skips printing when the open failed. An empty path means the default printer.
        return OpenDocumentFile(info.m_strFileName) && PrintActiveView({});
    case CCommandLineInfo::FilePrintToPdf:
        return OpenDocumentFile(info.m_strFileName) && PrintActiveView(info.m_strPdfName);
    default:
        // Any other shell command counts as success.
        return true;
    }
}

// Reached only when the active view does not handle New itself: the problem stays as it is,
// only the file identity starts afresh.
void CTrabexApp::OnFileNew() {
    m_document.OnNewDocument();
    for (const auto& view : m_frame.GetViews()) {
        view->OnInitialUpdate();
    }
}

void CTrabexApp::OnFileOpen() {
    const auto path = m_host.PromptOpenFileName();
    // Nothing happens on cancel (no value) or on an empty name.
    if (path && !path->empty()) {
        OpenDocumentFile(*path);
    }
}

void CTrabexApp::OnFilePrintSetup() {
    m_host.PrintSetup();
}

void CTrabexApp::OnAppExit() {
    m_host.Exit();
}

void CTrabexApp::OnAppAbout() {
    m_host.ShowAbout();
}

void CTrabexApp::OpenRecentFile(std::size_t nIndex) {
    if (nIndex >= m_recent.Entries().size()) {
        return;
    }
    // The path is copied because Remove would erase the element a reference would point to.
    const std::string path = m_recent.Entries()[nIndex];
    if (!OpenDocumentFile(path)) {
        // A file that no longer opens is dropped, and the shortened list is stored at once.
        m_recent.Remove(nIndex);
        m_host.StoreRecentFiles(m_recent.Entries());
    }
}

void CTrabexApp::OnUpdateRecentFile(CCmdUI& ui) {
    // Example: with two entries, FILE1 and FILE2 map to 0 and 1 and are enabled, while FILE3 maps
    // to 2, which is not below 2, and is disabled.
    ui.Enable(ui.m_nID - ID_FILE_MRU_FILE1 < m_recent.Entries().size());
}
