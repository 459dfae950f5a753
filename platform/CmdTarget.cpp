/*
 * Dispatches commands by ID, both within a target's message map and along a route of targets.
 * QueryRoute finds the first target able to run the command and, separately, the first whose
 * update entry sets its enabled and check state. RouteCommand runs the handler only when that
 * answer says the command is enabled.
 */
#include "CmdTarget.h"

#include <algorithm>

bool CCmdTarget::HasCommandHandler(unsigned nID) const {
    const auto map = GetMessageMap();
    return std::ranges::any_of(map,
                               [nID](const CCmdEntry& e) { return e.nID == nID && e.command; });
}

bool CCmdTarget::OnCmdMsg(unsigned nID) {
    for (const CCmdEntry& e : GetMessageMap()) {
        if (e.nID == nID && e.command) {
            e.command(*this);
            return true;
        }
    }
    return false;
}

bool CCmdTarget::OnUpdateCmdUI(CCmdUI& ui) {
    for (const CCmdEntry& e : GetMessageMap()) {
        if (e.nID == ui.m_nID && e.update) {
            e.update(*this, ui);
            return true;
        }
    }
    return false;
}

CRouteAnswer QueryRoute(std::span<CCmdTarget* const> route, unsigned nID) {
    CRouteAnswer answer;
    for (CCmdTarget* target : route) {
        // The first non-null target with a handler is kept, and later ones do not replace it.
        if (target != nullptr && answer.pHandler == nullptr && target->HasCommandHandler(nID)) {
            answer.pHandler = target;
        }
    }
    for (CCmdTarget* target : route) {
        // The first target with an update entry for the ID decides the state, even if a different
        // target runs the command. With none, the command counts as enabled exactly when it has a
        // handler.
        CCmdUI ui(nID);
        if (target != nullptr && target->OnUpdateCmdUI(ui)) {
            answer.bEnabled = ui.m_bEnabled;
            answer.nCheck = ui.m_nCheck;
            answer.pRule = target;
            return answer;
        }
    }
    answer.bEnabled = answer.pHandler != nullptr;
    return answer;
}

bool RouteCommand(std::span<CCmdTarget* const> route, unsigned nID) {
    const CRouteAnswer answer = QueryRoute(route, nID);
    // A command that an update entry disables is not run, even when it has a handler.
    if (!answer.bEnabled || answer.pHandler == nullptr) {
        return false;
    }
    return answer.pHandler->OnCmdMsg(nID);
}
