/*
 * Runs one modal dialog per call: logs its template id, opens it in a recording host, applies the
 * front queued script only when the ids match, cancels whatever is still open, then keeps the
 * host's messages.
 */
#include "ScriptedDialogRunner.h"

#include "RecordingDialogHost.h"
#include "platform/Dialog.h"

void CScriptedDialogRunner::Expect(unsigned nIDTemplate, Script script) {
    m_scripts.push_back(Expected{nIDTemplate, std::move(script)});
}

int CScriptedDialogRunner::RunModalDialog(CDialog& dialog) {
    const unsigned nID = dialog.GetTemplate().nID;
    m_opened.push_back(nID);
    CRecordingDialogHost host(dialog);
    host.Open();
    // A mismatched id leaves the script queued for a later dialog.
    if (!m_scripts.empty() && m_scripts.front().nIDTemplate == nID) {
        Script script = std::move(m_scripts.front().script);
        m_scripts.pop_front();
        if (host.IsOpen() && script) {
            script(host);
        }
    }
    if (host.IsOpen()) {
        dialog.OnCommand(IDCANCEL);
    }
    m_messages.insert(m_messages.end(), host.Messages().begin(), host.Messages().end());
    // A dialog that set no result counts as cancelled.
    return host.Result().value_or(IDCANCEL);
}
