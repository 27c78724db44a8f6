#pragma once
// The step that panels and dialogs share: a modal wish (uiSetModal) that differs from the
// state in force (panelfocused) raises the notification that puts it in force or ends it.

#include "tandrel/kit/ui_defaults.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

inline void followModalRequest(ui_defaults& c, int setModal, int& panelfocused, int modalOn,
                               int modalOff) {
    if (setModal == 1 && panelfocused == 0) {
        c.world().notify(c.handle(), modalOn, c);
        panelfocused = 1;
    } else if (setModal == 0 && panelfocused == 1) {
        c.world().notify(c.handle(), modalOff, c);
        panelfocused = 0;
    }
}

}  // namespace tandrel
