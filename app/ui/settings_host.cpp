/*
 * Wraps the frame of the document manager's current view as dive panes; with no manager, no
 * current view, or a frame of another kind, it returns null.
 */
#include "app/ui/settings_host.h"

#include "app/ui/dive_panes.h"
#include "app/ui/duvra_frame.h"

#include <wx/docview.h>

std::unique_ptr<IDivePanes> CWxSettingsHost::ActiveDivePanes()
{
    wxView* view = m_pManager ? m_pManager->GetCurrentView() : nullptr;
    auto* frame = dynamic_cast<CDuvraFrame*>(view ? view->GetFrame() : nullptr);
    if (!frame)
        return nullptr;
    return std::make_unique<CDivePanes>(*frame);
}
