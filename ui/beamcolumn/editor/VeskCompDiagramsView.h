#pragma once
// The member's load and result diagrams for its current axis and
// combination, read only: the place the member drawing frame takes on the
// detailed screen. A right click opens the support pop-up over a support,
// the axial support's over the axial support and the drawing pop-up
// elsewhere; the drawing pop-up holds the display switches of the load texts.
#include <QPolygon>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "MemberDiagrams.h"

class QMenu;
class VeskCompMemberClass;
class VeskCompSupportClass;
class VeskSystemDataClass;
struct VeskCompSystemDataSaveDataType;

struct CompDrawnSupport {
  VeskCompSupportClass* support = nullptr;
  QPolygon outline;
};

class TVeskCompDiagramsView : public QWidget {
  Q_OBJECT
 public:
  explicit TVeskCompDiagramsView(QWidget* parent = nullptr);

  void SetMember(VeskCompMemberClass* member, VeskSystemDataClass* settings);
  VeskCompMemberClass* member() const { return p_Member; }
  // The drawing pop-up: the screen puts its commands around the switches.
  QMenu* ppmDrawing = nullptr;
  // Over a support and over the axial support; the screen fills them.
  QMenu* ppmSupport = nullptr;
  QMenu* ppmAxialSupport = nullptr;
  // The display switches ("Show Base Load Case String" ... "Show actual
  // Cross Section"), each toggling its beam/column setting.
  QList<QAction*> displaySwitches() const { return p_Switches; }
  // Their captions ("Show" while off, "Hide" while on) and states; the
  // three load strings of a frame alternative geometry only while its
  // loads are not drawn combined.
  void RefreshDisplaySwitches();
  // The supports as drawn in the view, and the one under a point (within
  // a few pixels of its outline); none elsewhere or for a mark whose
  // diagrams are not drawn.
  QList<CompDrawnSupport> DrawnSupports();
  VeskCompSupportClass* SupportAt(const QPoint& at);
  // Before a support's pop-up opens, with that support.
  std::function<void(VeskCompSupportClass*)> onSupportMenu;
  // Before the drawing pop-up opens.
  std::function<void()> onDrawingMenu;
  // A double click on the picture (the screen opens the full-screen one).
  std::function<void()> onDoubleClick;
  // Redraws once after the switches were clicked (50 ms).
  QTimer Timer1;
  // The menu the last right click opened.
  QMenu* lastPopup() const { return p_LastPopup; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void AddSwitch(const char* name, const QString& caption, bool VeskCompSystemDataSaveDataType::*value);
  void OpenPopup(const QPoint& at);
  VeskCompMemberClass* p_Member = nullptr;
  VeskSystemDataClass* p_Settings = nullptr;
  QList<QAction*> p_Switches;
  QMenu* p_LastPopup = nullptr;
};

// A display switch's caption: every "Show" read as "Hide" while on, every
// "Hide" as "Show" while off, in any letter case.
QString CompSwitchCaption(const QString& caption, bool on);

// Draws the member's diagrams of its current axis and combination into an
// area of a page; nothing for a mark that is not calculated.
void PaintCompMemberDiagrams(QPainter& page, const QRect& area, VeskCompMemberClass& member,
                             VeskSystemDataClass& settings);
// Where the diagrams of PaintCompMemberDiagrams draw the member's supports
// (the axial support first): each with its outline on the page; none for a
// mark whose diagrams are not drawn.
QList<CompDrawnSupport> CompDiagramSupports(const QRect& area, const QFont& font, VeskCompMemberClass& member,
                                            VeskSystemDataClass& settings);

// The least height in which a beam's diagrams keep their texts: the load
// strip, two of the five strips of three result kinds, holds its margins of
// eight line spacings and one more for the member itself.
int CompDiagramsMinimumHeight(const QFont& font);

