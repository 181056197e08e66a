/*
 * Gives one print-settings object, built on first call and shared afterwards.
 */
#include "draw/ui/print_data.h"

wxPrintData& GetProgramPrintData()
{
    static wxPrintData data;
    return data;
}
