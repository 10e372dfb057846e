# The window tests the sanitizer tree builds and runs as well as the
# optimised tree (cmake/ZuriLibrary.cmake, ZURI_WINDOW_TESTS "set"): those
# whose fault is a read of freed memory that an optimised run may pass,
# mostly a dialog's Cancel putting a library back as new objects. One test
# file a line, from the top folder; the ui/ libraries they need build
# sanitized with them; a few run hostile files and fuzz corpora through
# readers that live in a window library (the PDF editor's working copy,
# Import From CAD), as the other libraries' corpora run sanitized, and
# the hostile pictures, backups and restores that the suite's own windows
# read. Every other window test runs in the optimised tree.
set(ZURI_SANITIZED_WINDOW_TESTS
  ui/shell/tests/main/test_suite_commands.cpp
  ui/shell/tests/system/test_common_data_module.cpp
  ui/shell/tests/system/test_system_data_editor.cpp
  ui/common/tests/libraries/bolts/test_bolt_grade_editor.cpp
  ui/common/tests/libraries/concrete/test_concrete_material_editor.cpp
  ui/common/tests/libraries/csv/test_steel_material_import_editor.cpp
  ui/common/tests/libraries/steel/test_steel_material_editor.cpp
  ui/common/tests/libraries/timber/test_cross_lam_code_editor.cpp
  ui/common/tests/libraries/timber/test_timber_material_editor.cpp
  ui/common/tests/missingdata/connection/test_connect_repair_library_dialogs.cpp
  ui/common/tests/test_create_new_member.cpp
  ui/common/tests/test_member_bitmap_viewer.cpp
  ui/beamcolumn/tests/frame/test_frame_member_editor.cpp
  ui/beamcolumn/tests/frame/test_frame_viewers.cpp
  ui/beamcolumn/tests/main/test_comp_window_paints_first.cpp
  ui/beamcolumn/tests/road/test_comp_close_without_saving_road.cpp
  ui/beamcolumn/tests/road/test_comp_job_links_road.cpp
  ui/beamcolumn/tests/road/test_comp_plan_mark_road.cpp
  ui/beamcolumn/tests/settings/test_comp_default_model_forms.cpp
  ui/beamcolumn/tests/settings/test_comp_frame_model_editor.cpp
  ui/beamcolumn/tests/simplified/test_comp_library_cancel_road.cpp
  ui/modules/tests/footing/drawing/test_foot_member_drawing_editor.cpp
  ui/modules/tests/wind/main/test_wind_main_window.cpp
  ui/frontpages/tests/cad/test_cad_editors.cpp
  ui/frontpages/tests/cad/test_cad_hostile_files.cpp
  ui/frontpages/tests/pdf/test_pdf_hostile_files.cpp
  ui/bracing/tests/dialogs/cad/test_cad_import_corpus.cpp
  ui/bracing/tests/dialogs/cad/test_cad_import_road.cpp
  ui/bracing/tests/dialogs/materials/test_draft_material_details_editor.cpp
)
