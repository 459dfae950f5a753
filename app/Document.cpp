/*
 * Ties the editing document to its file on disk: it keeps the path and caption title, routes the
 * Save, Save As and Define Load commands, and hands loading and saving to the problem-file
 * functions. A successful open or save goes through SetPathName, which updates the caption and
 * records the path in the recent-file list. Failures are shown through the message sink and leave
 * the file identity unchanged.
 */
#include "Document.h"

#include "FrameHost.h"
#include "RecentFileList.h"
#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "platform/MessageSink.h"
#include "res/resource.h"

#include <filesystem>

CDocument::CDocument(CTrabexDoc& doc, CMessageSink& messages, CFrameHost& host,
                     CRecentFileList& recent)
    : m_doc(doc), m_messages(messages), m_host(host), m_recent(recent) {
    // A problem started afresh from the definition view is no longer the file's: a Save must
    // ask for a name rather than overwrite the job it came from.
    m_doc.SetNewProblemListener([this] { OnNewDocument(); });
}

CDocument::~CDocument() {
    // The listener registered in the constructor captures this; clearing it keeps m_doc from
    // calling into a destroyed object.
    m_doc.SetNewProblemListener({});
}

std::span<const CCmdEntry> CDocument::GetMessageMap() const {
    // A static table, so the returned span stays valid after the call.
    static const CCmdEntry map[] = {
        CCmdEntry::Command(ID_FILE_SAVE, &CDocument::OnFileSave),
        CCmdEntry::Command(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs),
        CCmdEntry::Command(ID_DEFINE_LOAD, &CDocument::OnDefineLoad),
    };
    return map;
}

void CDocument::SetTitle(const std::string& title) {
    m_strTitle = title;
    m_host.SetWindowTitle(m_strTitle + " - Trabex");
}

void CDocument::SetPathName(const std::string& path) {
    m_strPathName = path;
    // The caption shows only the file name: "jobs/frame.trx" gives "frame.trx - Trabex".
    SetTitle(std::filesystem::path(path).filename().string());
    m_recent.Add(path);
    m_host.StoreRecentFiles(m_recent.Entries());
}

bool CDocument::OnNewDocument() {
    m_strPathName.clear();
    SetTitle("Untitled");
    return true;
}

bool CDocument::OnOpenDocument(const std::string& path) {
    std::string error;
    // On failure the path and title stay as they were.
    if (!LoadProblemFile(m_doc, path, error)) {
        m_messages.Show(error);
        return false;
    }
    SetPathName(path);
    // The host is told true after an open and false after a save.
    m_host.ProblemFileNamed(path, true);
    return true;
}

bool CDocument::DoSave(const std::string& path) {
    std::string error;
    if (!SaveProblemFile(m_doc, path, error)) {
        m_messages.Show(error);
        return false;
    }
    SetPathName(path);
    m_host.ProblemFileNamed(path, false);
    return true;
}

void CDocument::OnFileSave() {
    if (m_strPathName.empty()) {
        OnFileSaveAs();
        return;
    }
    DoSave(m_strPathName);
}

void CDocument::OnFileSaveAs() {
    // Proposes the current path, or the title while there is none; a cancelled or empty answer
    // saves nothing.
    const auto path = m_host.PromptSaveFileName(m_strPathName.empty() ? m_strTitle : m_strPathName);
    if (path && !path->empty()) {
        DoSave(*path);
    }
}

void CDocument::OnDefineLoad() {
    m_doc.SetGeometryLock("set");
}
