/*
 * Hands out the attached controls, throwing when none were attached.
 */
#include "dialogs/dialog_logic.h"

#include <stdexcept>

IControlAccess& CDialogLogic::Controls()
{
    if (!m_pControls)
        throw std::logic_error("dialog logic used without its controls");
    return *m_pControls;
}
