// Every window of the front-page module can stand on a 1280 x 1024 screen
// with its task bar: none asks for more than the screen at its least size,
// and one that opens at its own size opens within it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "VeskCompExcelResultsViewer.h"
#include "VeskMessages.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvCADImageEditor.h"
#include "ZuviVeduvCADLayersEditor.h"
#include "ZuviVeduvCustomExportEditor.h"
#include "ZuviVeduvExcelImageCellFormatEditor.h"
#include "ZuviVeduvExcelImageEditor.h"
#include "ZuviVeduvExcelImageViewer.h"
#include "ZuviVeduvLibraryListEditor.h"
#include "ZuviVeduvMain.h"
#include "ZuviVeduvNoteEditor.h"
#include "ZuviVeduvPDFImageEditor.h"
#include "ZuviVeduvPDFImageViewer.h"
#include "ZuviVeduvPageDataEditor.h"
#include "ZuviVeduvPageEditor.h"
#include "ZuviVeduvPageVariableEditor.h"
#include "ZuviVeduvSystemDataEditor.h"

namespace {

// Walks a table of window factories and compares each window's size hints with the space left on
// the screen. No window is shown, so the test depends on the hints and not on the display it runs
// on.
TEST(FrontWindowSizes, EveryWindowFitsA1280By1024Screen) {
  WidgetTestApp();
  // The screen less a task bar of 40 pixels.
  const QSize screen(1280, 1024 - 40);
  // Each entry holds a factory rather than a widget, so a window is built in its own turn and
  // destroyed at the end of that pass. Windows therefore do not pile up or influence one another,
  // and a failure is traced to the entry's name.
  const struct {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    bool maximised = false;  // opened maximised: only its least size counts
  } windows[] = {
      {"front module window", [] { return std::make_unique<TFormZuviVeduvMain>(); }},
      {"page editor", [] { return std::make_unique<TFormZuviVeduvPageEditor>(); }},
      {"item properties", [] { return std::make_unique<TFormZuviVeduvPageDataEditor>(); }},
      {"page variables", [] { return std::make_unique<TFormZuviVeduvPageVariableEditor>(); }},
      {"module options", [] { return std::make_unique<TFormZuviVeduvSystemDataEditor>(); }},
      {"note editor", [] { return std::make_unique<TFormZuviVeduvNoteEditor>(); }},
      {"code editor", [] { return std::make_unique<TFormZuviVeduvLibraryListEditor>(ZuviVeduvLibraryList::Codes); }},
      {"PDF file editor", [] { return std::make_unique<TFormZuviVeduvPDFImageEditor>(); }, true},
      {"PDF page viewer", [] { return std::make_unique<TFormZuviVeduvPDFImageViewer>(); }},
      {"CAD file editor", [] { return std::make_unique<TFormZuviVeduvCADImageEditor>(); }, true},
      {"CAD layers", [] { return std::make_unique<TFormZuviVeduvCADLayersEditor>(); }},
      {"CAD PDF export", [] { return std::make_unique<TFormZuviVeduvCustomExportEditor>(); }},
      {"spreadsheet editor", [] { return std::make_unique<TFormZuviVeduvExcelImageEditor>(); }},
      {"spreadsheet viewer", [] { return std::make_unique<TFormZuviVeduvExcelImageViewer>(); }},
      {"cell format", [] { return std::make_unique<TFormZuviVeduvExcelImageCellFormatEditor>(); }},
      {"results grid", [] { return std::make_unique<TFormVeskCompExcelResultsViewer>(); }},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.name);
    std::unique_ptr<QWidget> window = w.make();
    // Size hints depend on the style and font, which Qt applies to a hidden widget only on
    // request; without this the hints could be read too early.
    window->ensurePolished();
    // Takes the larger value in each direction: a hint of 600 x 300 with a set minimum of 500 x
    // 400 gives 600 x 400. A widget without a layout may return an invalid hint of -1 x -1, and
    // then the set minimum counts.
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    EXPECT_LE(least.width(), screen.width());
    EXPECT_LE(least.height(), screen.height());
    // The opening width is the preferred one held between the window's limits: a hint of 1500 with
    // a maximum of 1200 counts as 1200 and passes.
    if (!w.maximised)
      EXPECT_LE(window->sizeHint().boundedTo(window->maximumSize()).expandedTo(least).width(), screen.width())
          << "opens wider than the screen";
  }
  // The message list is shared by the whole process, so anything recorded while the windows were
  // built is dropped before another test reads it.
  VeskHeadlessMessages().clear();
}

}  // namespace
