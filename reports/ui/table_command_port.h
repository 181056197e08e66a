#pragma once
// The dialogs the Deco-Tables commands ask with, as the program shows them:
// the Reserve Gas Rule dialog, the RMV sheet and the Contingency dialog, each
// run through RunModalDialog over the program's main window, so that a
// dialog script answers for them in tests and unattended runs. The rule comes
// back only when the person pressed OK; the sheet in the unit system given
// and the Contingency dialog change their records only on OK. Nothing fails.

#include "reports/reserve_gas.h"

class CWxTableCommandPort : public ITableCommandPort {
public:
    std::optional<int> AskReserveGasRule() override;
    bool EditRmv(CRmvDefaults& rmv, bool metric) override;
    bool RunContingency(CContingencyLogic& dlg) override;
};
