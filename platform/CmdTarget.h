#pragma once

#include "CmdUI.h"

#include <functional>
#include <span>

class CCmdTarget;

// One line of a target's message map: a command handler, an enable rule, or both, for one id.
struct CCmdEntry {
    unsigned nID = 0;
    std::function<void(CCmdTarget&)> command;
    std::function<void(CCmdTarget&, CCmdUI&)> update;

    template <class T> static CCmdEntry Command(unsigned id, void (T::*handler)()) {
        return CCmdEntry{id, [handler](CCmdTarget& t) { (static_cast<T&>(t).*handler)(); }, {}};
    }
    template <class T> static CCmdEntry Update(unsigned id, void (T::*rule)(CCmdUI&)) {
        return CCmdEntry{
            id, {}, [rule](CCmdTarget& t, CCmdUI& ui) { (static_cast<T&>(t).*rule)(ui); }};
    }
};

// Something that commands can be routed to: a view, the document, the frame, the application.
// A target lists its handlers and enable rules in its message map.
class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    bool HasCommandHandler(unsigned nID) const;
    // Runs this target's handler for nID; false when it has none.
    bool OnCmdMsg(unsigned nID);
    // Asks this target's enable rule for ui.m_nID; false when it has none.
    bool OnUpdateCmdUI(CCmdUI& ui);

protected:
    virtual std::span<const CCmdEntry> GetMessageMap() const { return {}; }
};

// The answer of a route to an enable request, and who gave it.
struct CRouteAnswer {
    bool bEnabled = false;
    int nCheck = 0;
    CCmdTarget* pRule = nullptr;    // the target whose enable rule answered, if any
    CCmdTarget* pHandler = nullptr; // the first target that would run the command, if any
};

// A command goes along the route (active view, document, frame, application; missing ones are
// null) and the first handler runs it. An enable rule anywhere on the route decides the enabled
// state; without one, a command is enabled exactly when some target handles it.
CRouteAnswer QueryRoute(std::span<CCmdTarget* const> route, unsigned nID);
// Runs the command when the route enables it; true when a handler ran.
bool RouteCommand(std::span<CCmdTarget* const> route, unsigned nID);
