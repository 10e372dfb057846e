# The order of the libraries (docs/architecture.md): for each library of the
# suite, the libraries it may link. A library may also use what those may
# use. zuri_library() refuses a link the order does not allow and a library
# the order does not name, so a wrong include fails to build: headers are
# found only through the include paths that come with linking.
#
# The layers.
set(ZURI_MAY_LINK_core "")
set(ZURI_MAY_LINK_settings core)
# graphics also links the packages of its CAD files (graphics/CMakeLists.txt):
# dxflib, GNU libplot (HP-GL/2, CGM) and libEMF (EMF); only graphics' own
# files include their headers, the libraries above reach CAD files through
# VeskCADData.h.
set(ZURI_MAY_LINK_graphics settings)
set(ZURI_MAY_LINK_materials graphics)
set(ZURI_MAY_LINK_model materials)
# The module row, bottom up: no module links a module above it.
set(ZURI_MAY_LINK_beamcolumn_analysis core)
set(ZURI_MAY_LINK_beamcolumn model beamcolumn_analysis)
set(ZURI_MAY_LINK_slab model beamcolumn_analysis)
set(ZURI_MAY_LINK_connection beamcolumn)
set(ZURI_MAY_LINK_bracing beamcolumn)
set(ZURI_MAY_LINK_footing beamcolumn)
set(ZURI_MAY_LINK_load beamcolumn)
set(ZURI_MAY_LINK_wind load)
set(ZURI_MAY_LINK_frontpages wind footing bracing connection slab)
# Printing sits on every module.
set(ZURI_MAY_LINK_reports frontpages)
# The window libraries.
set(ZURI_MAY_LINK_ui_shell reports)
set(ZURI_MAY_LINK_ui_common ui_shell)
set(ZURI_MAY_LINK_ui_frontpages ui_common)
set(ZURI_MAY_LINK_ui_reports ui_frontpages)
set(ZURI_MAY_LINK_ui_beamcolumn ui_reports)
set(ZURI_MAY_LINK_ui_bracing ui_reports)
set(ZURI_MAY_LINK_ui_connection ui_reports)
set(ZURI_MAY_LINK_ui_modules ui_reports)

# zuri_allowed_links(<out> <library>): every library of the suite <library>
# may link, directly or through the ones it names.
function(zuri_allowed_links out name)
  set(_todo ${ZURI_MAY_LINK_${name}})
  set(_seen "")
  while(_todo)
    list(POP_FRONT _todo _l)
    if(NOT _l IN_LIST _seen)
      list(APPEND _seen ${_l})
      list(APPEND _todo ${ZURI_MAY_LINK_${_l}})
    endif()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

# zuri_check_order(<library> <links...>): fails the configuration when
# <library> is not in the order or links a library of the suite the order
# does not allow it. Targets from outside the suite (Qt6::, PkgConfig::, ...)
# are not the order's business.
function(zuri_check_order name)
  if(NOT DEFINED ZURI_MAY_LINK_${name})
    message(FATAL_ERROR "${name} is not in the order of the libraries: give it its place in "
                        "cmake/ZuriOrder.cmake and docs/architecture.md")
  endif()
  zuri_allowed_links(_allowed ${name})
  foreach(_l ${ARGN})
    if(DEFINED ZURI_MAY_LINK_${_l} AND NOT _l IN_LIST _allowed)
      message(FATAL_ERROR "${name} may not link ${_l}: it stands above ${name} or beside it in the order "
                          "of the libraries (docs/architecture.md). ${name} may link: ${_allowed}")
    endif()
  endforeach()
endfunction()
