#pragma once

#include "platform/DialogRunner.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class CRecordingDialogHost;

// Runs dialogs for tests without a window: each dialog opened takes the next script, which
// types and clicks in a recording host. A dialog still open when its script is done is closed
// with Cancel, as a user closing the box would; a dialog nobody expected is cancelled at once.
class CScriptedDialogRunner : public CDialogRunner {
public:
    using Script = std::function<void(CRecordingDialogHost&)>;

    // The next dialog to open, by its template id, and what the user does in it.
    void Expect(unsigned nIDTemplate, Script script);

    int RunModalDialog(CDialog& dialog) override;

    // The template ids of the dialogs opened, in order.
    const std::vector<unsigned>& Opened() const { return m_opened; }
    // Every message the dialogs showed, in order.
    const std::vector<std::string>& Messages() const { return m_messages; }
    bool AllScriptsUsed() const { return m_scripts.empty(); }

private:
    struct Expected {
        unsigned nIDTemplate = 0;
        Script script;
    };
    std::deque<Expected> m_scripts;
    std::vector<unsigned> m_opened;
    std::vector<std::string> m_messages;
};
