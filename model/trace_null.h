#pragma once
// A printf-style sink for diagnostic lines: the bubble model's trace lines are
// addressed to it and go nowhere. The format attribute keeps the lines'
// arguments checked, so a trace can be pointed at a real sink without surprises.

#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
inline void TraceNull(const char* /*format*/, ...)
{
}
