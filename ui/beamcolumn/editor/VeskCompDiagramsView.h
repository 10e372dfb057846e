#pragma once
// The member's load and result diagrams for its current axis and
// combination, read only: the place the member drawing frame takes on the
// detailed screen. Its pop-up menu switches the load texts shown.
#include <QSet>
#include <QWidget>

#include "MemberDiagrams.h"

class QMenu;
class VeskCompMemberClass;
class VeskSystemDataClass;

class TVeskCompDiagramsView : public QWidget {
  Q_OBJECT
 public:
  explicit TVeskCompDiagramsView(QWidget* parent = nullptr);

  void SetMember(VeskCompMemberClass* member, VeskSystemDataClass* settings);
  VeskCompMemberClass* member() const { return p_Member; }
  QMenu* ppmDrawing = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void AddSwitch(const QString& caption, bool* value);
  VeskCompMemberClass* p_Member = nullptr;
  VeskSystemDataClass* p_Settings = nullptr;
};

// Draws the member's diagrams of its current axis and combination into an
// area of a page; nothing for a mark that is not calculated.
void PaintCompMemberDiagrams(QPainter& page, const QRect& area, VeskCompMemberClass& member,
                             VeskSystemDataClass& settings);

// The least height in which a beam's diagrams keep their texts: the load
// strip, two of the five strips of three result kinds, holds its margins of
// eight line spacings and one more for the member itself.
int CompDiagramsMinimumHeight(const QFont& font);

