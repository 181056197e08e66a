#pragma once
// Controls and commands have fixed ids: stored settings and help are keyed by
// them. Where the toolkit cannot take such an id as it is, it is moved by one
// fixed offset. This is the one place that knows the moves.
//
// Dialog controls keep their fixed ids, except those that fall into the
// range the toolkit reserves for its own ids (4999-5999).

inline constexpr int kReservedIdFirst = 4999;
inline constexpr int kReservedIdLast = 5999;
inline constexpr int kReservedIdOffset = 20000;

// The id a control's window gets for its fixed control id.
constexpr int ToWindowId(int controlId)
{
    return controlId >= kReservedIdFirst && controlId <= kReservedIdLast ? controlId + kReservedIdOffset : controlId;
}

// The fixed control id of a window id.
constexpr int FromWindowId(int windowId)
{
    return windowId >= kReservedIdFirst + kReservedIdOffset && windowId <= kReservedIdLast + kReservedIdOffset
               ? windowId - kReservedIdOffset
               : windowId;
}

// Menu and toolbar commands keep their fixed numbers (32768 and up) in the
// program's tables and handlers, but the toolkit takes item ids below 32767
// only: the windows carry them moved down to 6000 and up, past the toolkit's
// own range.
inline constexpr int kFirstCommandId = 32768;
inline constexpr int kFirstCommandWindowId = 6000;
inline constexpr int kCommandIdOffset = kFirstCommandId - kFirstCommandWindowId;

// The id a menu item or tool gets for a command.
constexpr int ToCommandWindowId(int command)
{
    return command >= kFirstCommandId ? command - kCommandIdOffset : command;
}

// The command of a menu item's or tool's id.
constexpr int FromCommandWindowId(int windowId)
{
    return windowId >= kFirstCommandWindowId && windowId < kFirstCommandId ? windowId + kCommandIdOffset : windowId;
}
