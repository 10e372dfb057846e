// The dimming window on a real X server (Xvfb), which shows a window's
// opacity only while a compositing manager runs: without one the dimmer
// would stand opaque over the window it dims and the dialog opened from it,
// so none is shown; with one it is stacked with the window it dims, under
// the modal window opened over it.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

#include "EventWaits.h"
#include "ModalCloser.h"
#include "VeskMessageDialogs.h"
#include "VeskMessageForm.h"
#include "WidgetTestApp.h"

namespace dimmer_on_x {

QApplication* XApp() {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  if (qgetenv("QT_QPA_PLATFORM") != "xcb" || qEnvironmentVariableIsEmpty("DISPLAY")) return nullptr;
  return WidgetTestApp();
}

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_screen_t* FirstScreen() { return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data; }

// A compositing manager as the desktop sees one: a window of its own owning
// the selection _NET_WM_CM_S0 while it lives.
class StandInCompositor {
 public:
  StandInCompositor() {
    xcb_connection_t* c = Connection();
    p_Window = xcb_generate_id(c);
    xcb_screen_t* screen = FirstScreen();
    xcb_create_window(c, XCB_COPY_FROM_PARENT, p_Window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const char name[] = "_NET_WM_CM_S0";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    if (atom) xcb_set_selection_owner(c, p_Window, atom->atom, XCB_CURRENT_TIME);
    std::free(atom);
    xcb_flush(c);
  }
  ~StandInCompositor() {
    xcb_destroy_window(Connection(), p_Window);
    xcb_flush(Connection());
  }

 private:
  xcb_window_t p_Window = XCB_NONE;
};

// The top-level windows from bottom to top.
std::vector<xcb_window_t> Stacking() {
  std::vector<xcb_window_t> order;
  xcb_connection_t* c = Connection();
  if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, FirstScreen()->root), nullptr)) {
    const xcb_window_t* children = xcb_query_tree_children(tree);
    order.assign(children, children + xcb_query_tree_children_length(tree));
    std::free(tree);
  }
  return order;
}
int PlaceOf(const QWidget& w) {
  const std::vector<xcb_window_t> order = Stacking();
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i] == xcb_window_t(w.winId())) return int(i);
  return -1;
}

std::vector<TFormDimmer*> ShownDimmers() {
  std::vector<TFormDimmer*> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<TFormDimmer*>(w); d && d->isVisible()) shown.push_back(d);
  return shown;
}

class DimmerOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XApp()) GTEST_SKIP() << "no X display";
    window = std::make_unique<QWidget>();
    window->setGeometry(100, 80, 500, 300);
    child = new QWidget(window.get());
    window->show();
    ASSERT_TRUE(WaitExposed(window.get()));
  }
  // A frame of the owner dims it and opens a modal viewer on its window, as
  // "View detailed calcs" does; what is stacked while the viewer is up.
  struct Seen {
    int dimmers = -1;
    int viewer = -1, dimmer = -1;  // places from the bottom
  };
  Seen OpenViewerDimmed() {
    Seen seen;
    const std::unique_ptr<TFormDimmer> dimming = CreateDimmerForm(child, &dim);
    QDialog viewer(window.get());
    viewer.resize(300, 200);
    WhenModal([&](QWidget* w) {
      EXPECT_TRUE(WaitExposed(w));
      // The raise queued as the viewer blocked the dimmer, sent.
      QCoreApplication::processEvents();
      xcb_flush(Connection());
      seen.dimmers = int(ShownDimmers().size());
      seen.viewer = PlaceOf(viewer);
      if (dimming) seen.dimmer = PlaceOf(*dimming);
      viewer.done(QDialog::Accepted);
    });
    viewer.exec();
    return seen;
  }

  std::unique_ptr<QWidget> window;
  QWidget* child = nullptr;
  const VeskDimmerSettings dim{true, 0x00FF0000, 0x1280};
};

TEST_F(DimmerOnX, WithoutACompositingManagerNothingDims) {
  EXPECT_FALSE(DesktopShowsTranslucentWindows(window.get()));
  EXPECT_FALSE(CreateDimmerForm(child, &dim));
  EXPECT_EQ(OpenViewerDimmed().dimmers, 0);
  // A message over the owner neither.
  VeskWidgetMessageService service;
  InstallVeskMessageService(&service);
  int shown = -1;
  WhenModal([&](QWidget* w) {
    shown = int(ShownDimmers().size());
    qobject_cast<QDialog*>(w)->done(mrOk);
  });
  ShowMessageDialog(child, &dim, QStringLiteral("Grade not valid"), QString(), pmExplicit);
  InstallVeskMessageService(nullptr);
  EXPECT_EQ(shown, 0);
}

TEST_F(DimmerOnX, WithACompositingManagerTheDimmerStandsUnderTheModalWindow) {
  const StandInCompositor compositor;
  EXPECT_TRUE(DesktopShowsTranslucentWindows(window.get()));
  {
    const std::unique_ptr<TFormDimmer> dimmer = CreateDimmerForm(child, &dim);
    ASSERT_TRUE(dimmer);
    EXPECT_TRUE(dimmer->isVisible());
    EXPECT_EQ(dimmer->windowHandle()->transientParent(), window->windowHandle()) << "stacked with the window it dims";
  }
  const Seen seen = OpenViewerDimmed();
  EXPECT_EQ(seen.dimmers, 1);
  ASSERT_GE(seen.dimmer, 0);
  EXPECT_GT(seen.viewer, seen.dimmer) << "the viewer stands above its dimmer";
  EXPECT_GT(seen.dimmer, PlaceOf(*window)) << "the dimmer covers its window";
  EXPECT_TRUE(ShownDimmers().empty()) << "released with the viewer";
}

}  // namespace dimmer_on_x
