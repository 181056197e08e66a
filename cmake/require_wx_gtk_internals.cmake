# Included once wxWidgets is found. The program reaches past wx's public
# interface into its GTK port in the places listed below; those internals
# are kept within a wx release series but may change or vanish in any
# other, and with them the tabs, the menus and the printed margins would
# break, at build time or quietly at run time. Configuring fails unless wx
# is 3.2.x for GTK 3. A new reach into wx's internals is added to the list.

set(_duvra_wx_internals
  "wxMDIParentFrame::m_justInserted and wxMDIParentFrame::OnInternalIdle (wx/gtk/mdi.h), which bring a tab just added to the front with its menu bar: BringTabForward in app/ui/gtk_layout.cpp"
  "the main frame's tab book as a GtkNotebook whose pages are the child frames' own widgets, each page's tab a bare GtkLabel that wx makes again whenever the title changes: ShowTabCloseButton and TabFrameAt in app/ui/gtk_layout.cpp"
  "wxToolBar's tools as the items of its GtkToolbar, in the toolbar's order, which tells the toolbar button a click in help mode lands on: ToolCommandAt in app/ui/context_help.cpp"
  "wxWindow::GTKWidgetNeedsMnemonic, a protected virtual of the GTK port (wx/gtk/window.h) by which wx ties a label to the control after it in the tab order, and the GtkLabel a wxStaticText is: CFieldLabel in dialogs/ui/field_label.cpp"
  "wxGtkPrinterDCImpl::GetPrintData, a protected member (wx/gtk/print.h), and the GtkPrintContext of wxGtkPrintNativeData, which lead to the page set-up of the print job: GetPrintableArea in draw/ui/print_margins.cpp, for the printed margins of app/ui/profile_printout.cpp and reports/ui/report_printout.cpp"
  "wxHtmlWindow::ScrollToAnchor, a protected member (wx/html/htmlwin.h) called through a pointer to member, which scrolls the help book's page so that the anchor's section stands at the top: ScrollToAnchor in app/ui/context_help.cpp"
  "the help book's frame as a GtkWindow of its own, put in a GTK window group of its own so that a modal dialog's grab (wx's modal loop grabs in the default group) leaves it alive, and its delete event taken by a raw GTK handler on the generic event signal, which GTK emits before delete-event, because wx's own handler ignores the close button while a modal dialog is open: CHelpController::CreateHelpFrame in app/ui/context_help.cpp"
  "a top-level window's handle as its GtkWindow, not yet realised when wx's Create returns and shown by wx only later, whose size GTK allocates when asked before the window shows: AllocateBeforeShowing in draw/ui/first_show.cpp, for the main frame (app/ui/main_frame.cpp), the print preview (draw/ui/preview_frame.cpp) and the help book's frame (app/ui/context_help.cpp)"
  "the program's windows as the GTK widgets that hold their children, each top-level window a GtkWindow (a press gesture in its capture phase takes help mode's click), and the menu bar on show a GtkMenuBar that wx moves from the tab in front into the main frame, found by GTK ancestry: CClickHook, WindowHolding and the menu bar test in app/ui/context_help.cpp"
  "a window's handle as the GtkContainer (wx's pizza) that holds its children, whose resize mode stops a child's layout request at it, and a scroll bar's handle as its GtkScrollbar, allocated again in place: KeepLayoutInside and AllocateInPlace in app/ui/gtk_layout.cpp, for the profile graph's pane and scroll bar (app/ui/duvra_view.cpp)"
  "wx's buttons as GtkButtons and its scroll bars as GtkScrollbars, whose fades a CSS provider turns off: StopFades in draw/ui/preview_frame.cpp and StopScrollBarFades in app/ui/gtk_layout.cpp"
  "a top-level window's handle as its GtkWindow, watched by a raw destroy-event handler, and GDK's X error handler, which a handler of the program's stands in front of: WatchForDestructionFromOutside and the X error handler in app/ui/outside_destroy.cpp")

# The port wx was built for, as its own setup header says: the program
# hands wx's widgets to GTK 3 (gtk+-3.0 is linked beside wx).
set(_duvra_wx_port "")
find_file(_duvra_wx_setup wx/setup.h PATHS ${wxWidgets_INCLUDE_DIRS} NO_DEFAULT_PATH NO_CACHE)
if(_duvra_wx_setup)
  file(STRINGS "${_duvra_wx_setup}" _duvra_gtk3 REGEX "^#define +__WXGTK3__ +1")
  if(_duvra_gtk3)
    set(_duvra_wx_port "GTK 3")
  endif()
endif()

set(_duvra_wx_found "wxWidgets ${wxWidgets_VERSION_STRING}")
if(_duvra_wx_port)
  string(APPEND _duvra_wx_found " for ${_duvra_wx_port}")
else()
  string(APPEND _duvra_wx_found " for a port other than GTK 3 (definitions: ${wxWidgets_DEFINITIONS}; "
         "setup header: ${_duvra_wx_setup})")
endif()

if(NOT wxWidgets_VERSION_MAJOR STREQUAL "3" OR NOT wxWidgets_VERSION_MINOR STREQUAL "2" OR NOT _duvra_wx_port)
  list(JOIN _duvra_wx_internals "\n  - " _duvra_listed)
  message(FATAL_ERROR
    "Duvra builds only against wxWidgets 3.2.x for GTK 3; found ${_duvra_wx_found}.\n"
    "It relies on these internals of wx's GTK port, which other versions or ports may lack or change:\n"
    "  - ${_duvra_listed}\n"
    "Build against wxWidgets 3.2.x for GTK 3 (set wxWidgets_CONFIG_EXECUTABLE to its wx-config), or check each "
    "internal above against the other version before widening this check (cmake/require_wx_gtk_internals.cmake).")
endif()

unset(_duvra_wx_internals)
unset(_duvra_wx_found)
unset(_duvra_wx_port)
unset(_duvra_wx_setup)
unset(_duvra_gtk3)
unset(_duvra_listed)
