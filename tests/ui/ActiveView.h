/*
 * Switches the application's main frame to the definition, solution or manual view, passing each
 * view type its own index, so a routing test can run with any of the three active.
 */
#pragma once

#include "app/ManualView1.h"
#include "app/TrabexApp.h"
#include "definition/TrabexView.h"
#include "results/BendingMom.h"

// Which of the three views a routing case runs with.
enum class Active { Definition, Solution, Manual };

inline void Activate(CTrabexApp& app, Active active) {
    switch (active) {
    case Active::Definition:
        app.GetFrame().SwitchToView<CTrabexView>(1);
        break;
    case Active::Solution:
        app.GetFrame().SwitchToView<CBendingMom>(2);
        break;
    case Active::Manual:
        app.GetFrame().SwitchToView<CManualView1>(3);
        break;
    }
}
