#pragma once

#include "CommandLineInfo.h"
#include "Document.h"
#include "MainFrame.h"
#include "RecentFileList.h"
#include "document/TrabexDoc.h"
#include "platform/CmdTarget.h"

#include <array>
#include <string>
#include <vector>

class CFrameHost;
class CMessageSink;

// The application: its one document for the whole run, the main frame with the views, the
// recent-file list, and the end of the command route.
class CTrabexApp : public CCmdTarget {
public:
    CTrabexApp(CFrameHost& host, CMessageSink& messages,
               const std::vector<std::string>& recentFiles = {});

    CTrabexDoc& GetDoc() { return m_doc; }
    CDocument& GetDocument() { return m_document; }
    CMainFrame& GetFrame() { return m_frame; }
    const CRecentFileList& GetRecentFiles() const { return m_recent; }

    // Active view, document, frame, application.
    std::array<CCmdTarget*, 4> Route();
    CRouteAnswer QueryCommand(unsigned nID);
    // Runs an enabled command; false when it is disabled or nobody handles it.
    bool OnCommand(unsigned nID);

    // The standard open: the problem replaces the current one only when it loads completely.
    bool OpenDocumentFile(const std::string& path);
    // Prints through the active view without a dialog (to a PDF when a path is given).
    bool PrintActiveView(const std::string& pdfPath);
    // Carries out the command line's open or print; false when it failed.
    bool ProcessShellCommand(const CCommandLineInfo& info);

    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnAppAbout();
    void OnOpenRecentFile1() { OpenRecentFile(0); }
    void OnOpenRecentFile2() { OpenRecentFile(1); }
    void OnOpenRecentFile3() { OpenRecentFile(2); }
    void OnOpenRecentFile4() { OpenRecentFile(3); }
    void OnUpdateRecentFile(CCmdUI& ui);

protected:
    std::span<const CCmdEntry> GetMessageMap() const override;

private:
    void OpenRecentFile(std::size_t nIndex);

    CFrameHost& m_host;
    CTrabexDoc m_doc;
    CRecentFileList m_recent;
    CDocument m_document;
    CMainFrame m_frame;
};
