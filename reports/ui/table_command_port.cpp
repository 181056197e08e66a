#include "reports/ui/table_command_port.h"

// The dialogs are not in this build yet: the commands end as if cancelled.
std::optional<int> CWxTableCommandPort::AskReserveGasRule() { return std::nullopt; }

bool CWxTableCommandPort::EditRmv(CRmvDefaults&, bool) { return false; }
