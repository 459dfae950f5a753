#pragma once

#include "platform/CmdTarget.h"

#include <string>

class CFrameHost;
class CMessageSink;
class CRecentFileList;
class CTrabexDoc;

// The document's place on the command route and its file identity: the path it was opened from
// or saved to, and the title shown in the window caption.
class CDocument : public CCmdTarget {
public:
    CDocument(CTrabexDoc& doc, CMessageSink& messages, CFrameHost& host, CRecentFileList& recent);
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    const std::string& GetPathName() const { return m_strPathName; }
    const std::string& GetTitle() const { return m_strTitle; }
    void SetPathName(const std::string& path);
    void SetTitle(const std::string& title);

    // A new document through the standard command: only the file identity changes.
    bool OnNewDocument();
    // All or nothing: on failure the loader's message is shown and the problem is untouched.
    bool OnOpenDocument(const std::string& path);
    bool DoSave(const std::string& path);

    void OnFileSave();
    void OnFileSaveAs();
    // Defining loads ends the clicking of points.
    void OnDefineLoad();

protected:
    std::span<const CCmdEntry> GetMessageMap() const override;

private:
    CTrabexDoc& m_doc;
    CMessageSink& m_messages;
    CFrameHost& m_host;
    CRecentFileList& m_recent;
    std::string m_strPathName;
    std::string m_strTitle = "Untitled";
};
