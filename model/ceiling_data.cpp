/*
 * Supplies the dynamic-type definitions that the header's DUVRA_DECLARE_DYNAMIC line declares.
 */
#include "model/ceiling_data.h"

DUVRA_IMPLEMENT_DYNAMIC(CCeilingData)
