#pragma once
// Dialog controls keep the system's ids, except those that fall into the
// range the toolkit reserves for its own ids (4999-5999): those are moved by
// one fixed offset. This is the one place that knows it.

inline constexpr int kReservedIdFirst = 4999;
inline constexpr int kReservedIdLast = 5999;
inline constexpr int kReservedIdOffset = 20000;

// The id a control's window gets for the system's control id.
constexpr int ToWindowId(int controlId)
{
    return controlId >= kReservedIdFirst && controlId <= kReservedIdLast ? controlId + kReservedIdOffset : controlId;
}

// The system's control id of a window id.
constexpr int FromWindowId(int windowId)
{
    return windowId >= kReservedIdFirst + kReservedIdOffset && windowId <= kReservedIdLast + kReservedIdOffset
               ? windowId - kReservedIdOffset
               : windowId;
}
