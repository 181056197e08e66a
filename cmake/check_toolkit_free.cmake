# Fails when a source file outside a ui/ folder includes a wx header.
file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/platform/* ${ROOT}/model/* ${ROOT}/chart3d/* ${ROOT}/dialogs/* ${ROOT}/draw/* ${ROOT}/app/* ${ROOT}/settings/*
  ${ROOT}/reports/* ${ROOT}/workbook/* ${ROOT}/resources/*)
set(bad "")
foreach(f IN LISTS sources)
  if(f MATCHES "(^|/)ui/" OR NOT f MATCHES "\\.(h|hpp|cpp|cc|inl)$")
    continue()
  endif()
  file(STRINGS ${ROOT}/${f} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]wx/")
  if(hits)
    list(APPEND bad ${f})
  endif()
endforeach()
if(bad)
  list(JOIN bad "\n  " listed)
  message(FATAL_ERROR "wx headers included outside a ui/ folder:\n  ${listed}")
endif()
