#pragma once
// The commands a dive document answers while its window is active, by
// command id, with the state their menu items and buttons show. The window
// side looks commands up here; a command not in the table is not the
// document's.

#include "platform/cmd_ui.h"

class CDuvraDoc;

struct CDocCommand {
    int id;
    void (*run)(CDuvraDoc& doc);
    void (*update)(const CDuvraDoc& doc, CCmdUI& ui);
};

const CDocCommand* FindDocCommand(int id);
