#include "model/duvra_doc.h"

#include "platform/archive.h"

// The dive profile stream. Until the .DPD reader and writer are in place no
// file is taken for a plan: an empty plan read from a real file, or a file
// written without its levels, would pass for success.
void CDuvraDoc::Serialize(CArchive&)
{
    throw CArchiveException(CArchiveException::generic, "dive profile stream");
}
