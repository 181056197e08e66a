/*
 * Gives the shell CWorkBookView's runtime class for its workbook template.
 */
#include "workbook/ui/workbook_template.h"

#include "workbook/ui/workbook_view.h"

wxClassInfo* GetWorkBookViewClass() { return wxCLASSINFO(CWorkBookView); }
