#pragma once
// The model speaks UTF-8 std::string; wx's own conversion from std::string
// follows the C locale and would mangle every non-ASCII path and name.

#include <wx/string.h>

#include <string>

inline wxString ToWx(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

inline std::string FromWx(const wxString& text)
{
    return text.utf8_string();
}
