/*
 * Turns the menu tables into wxWidgets menus and toolbars. BuildMenu walks CMenuEntry trees
 * recursively, and SetFrameMenuBar gives one Recent Files submenu to the document manager's file
 * history, then takes it back when the frame is destroyed. FillToolBar adds the toolbar slots in
 * table order. IsCheckCommand answers from one set of check ids, built on its first call from both
 * menu tables and the toolbar slots.
 */
#include "app/ui/menus.h"

#include "app/ui/artwork.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_string.h"

#include <wx/docview.h>
#include <wx/filehistory.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include <set>

namespace {

// Builds one menu level and recurses into Popup entries. When `recentMenu` is given, it ends up
// pointing at the last RecentFiles submenu built anywhere in the tree, while `history` is told to
// use each one.
wxMenu* BuildMenu(const std::vector<CMenuEntry>& entries, wxFileHistory* history, wxMenu** recentMenu)
{
    auto* menu = new wxMenu;
    for (const CMenuEntry& entry : entries) {
        switch (entry.kind) {
        case CMenuEntry::Command:
            menu->Append(ToCommandWindowId(entry.id), ToWx(entry.text), ToWx(entry.help));
            break;
        case CMenuEntry::Check:
            menu->AppendCheckItem(ToCommandWindowId(entry.id), ToWx(entry.text), ToWx(entry.help));
            break;
        case CMenuEntry::Separator:
            menu->AppendSeparator();
            break;
        case CMenuEntry::Popup:
            menu->AppendSubMenu(BuildMenu(entry.children, history, recentMenu), ToWx(entry.text));
            break;
        case CMenuEntry::RecentFiles: {
            // A submenu of its own: the toolkit's list appends its files at
            // the end of the menu it is given.
            auto* recent = new wxMenu;
            // The submenu is appended before the history fills it, so an empty history still shows
            // the item.
            menu->AppendSubMenu(recent, ToWx(entry.text));
            if (recentMenu)
                *recentMenu = recent;
            if (history) {
                history->UseMenu(recent);
                history->AddFilesToMenu(recent);
            }
            break;
        }
        }
    }
    return menu;
}

void CollectChecks(const std::vector<CMenuEntry>& entries, std::set<int>& ids)
{
    for (const CMenuEntry& entry : entries) {
        if (entry.kind == CMenuEntry::Check)
            ids.insert(entry.id);
        CollectChecks(entry.children, ids);
    }
}

}  // namespace

void SetFrameMenuBar(wxFrame& frame, const std::vector<CMenuEntry>& menu)
{
    // Without a document manager there is no history: the bar is still built, and no Recent Files
    // list is kept.
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    wxFileHistory* history = manager ? manager->GetFileHistory() : nullptr;
    wxMenu* recent = nullptr;
    auto* bar = new wxMenuBar;
    // `recent` is shared across all top-level menus, so after this loop it holds the last Recent
    // Files submenu found in any of them.
    for (const CMenuEntry& entry : menu)
        bar->Append(BuildMenu(entry.children, history, &recent), ToWx(entry.text));
    frame.SetMenuBar(bar);
    if (!history || !recent)
        return;
    // The manager is asked again when the frame goes: it may have gone
    // first, and its history with it.
    frame.Bind(wxEVT_DESTROY, [&frame, recent](wxWindowDestroyEvent& event) {
        wxDocManager* now = wxDocManager::GetDocumentManager();
        if (event.GetEventObject() == &frame && now && now->GetFileHistory())
            now->GetFileHistory()->RemoveMenu(recent);
        event.Skip();
    });
}

void FillToolBar(wxToolBar* toolbar, int imageSize)
{
    for (const CToolbarSlot& slot : GetToolbarSlots()) {
        // A slot with command 0 is a separator.
        if (slot.command == 0) {
            toolbar->AddSeparator();
            continue;
        }
        // The tooltip text serves as both the tool's label and its short help.
        toolbar->AddTool(ToCommandWindowId(slot.command), ToWx(slot.tooltip), ToolbarImage(slot.command, imageSize), ToWx(slot.tooltip),
                         slot.check ? wxITEM_CHECK : wxITEM_NORMAL);
    }
    // The toolkit lays out and shows the added tools only after Realize.
    toolbar->Realize();
}

bool IsCheckCommand(int id)
{
    // Built once, on the first call, from the tables as they are then. The ids are stored as the
    // tables hold them, without ToCommandWindowId applied.
    static const std::set<int> checks = [] {
        std::set<int> ids;
        CollectChecks(GetMainMenu(), ids);
        CollectChecks(GetDiveMenu(), ids);
        for (const CToolbarSlot& slot : GetToolbarSlots()) {
            if (slot.check)
                ids.insert(slot.command);
        }
        return ids;
    }();
    return checks.count(id) != 0;
}
