/*
 * Builds a floating window of check boxes from one table whose rows carry a page, a caption, and a
 * getter and setter for one display flag. A click goes through Clicked to the setter on the
 * current plane's settings and then raises onDataChanged; RefreshData goes the other way, from the
 * flags to the boxes. Setting the plane or the settings only stores a pointer, so RefreshData has
 * to be called afterwards for the boxes to follow. The coordinate system box stands apart, as it
 * writes to the user's settings and not to the plane.
 */
#include "VeskBracingViewOptionsEditor.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskSystemData.h"

namespace {

using Data = VeskDrawingPlaneSystemDataClass;

// The lambdas in the table capture nothing and so convert to plain function pointers, which the
// constructor copies into p_Flags beside the box. A further flag needs one more row and no other
// code here.
struct FlagRow {
  const char* page;
  const char* caption;
  bool (*read)(const Data&);
  void (*write)(Data&, bool);
};

// The boxes in the order the window shows them; "Show coordinate system"
// (the user's setting) stands first on "Other".
const FlagRow kRows[] = {
    {"Wall", "Fill wall color", [](const Data& d) { return d.fillWallsColor(); }, [](Data& d, bool v) { d.setFillWallsColor(v); }},
    {"Wall", "Show wall number", [](const Data& d) { return d.showWallNumber(); }, [](Data& d, bool v) { d.setShowWallNumber(v); }},
    {"Wall", "Show bracing label", [](const Data& d) { return d.showBracingLabel(); }, [](Data& d, bool v) { d.setShowBracingLabel(v); }},
    {"Wall", "Show opening label", [](const Data& d) { return d.showOpeningLabel(); }, [](Data& d, bool v) { d.setShowOpeningLabel(v); }},
    {"Wall", "Show fastener label", [](const Data& d) { return d.showFastenerLabel(); }, [](Data& d, bool v) { d.setShowFastenerLabel(v); }},
    {"Wall", "Show fastener logo", [](const Data& d) { return d.showFastenerLogo(); }, [](Data& d, bool v) { d.setShowFastenerLogo(v); }},
    {"Wall", "Show bracing length label", [](const Data& d) { return d.showBracingLengthLabel(); },
     [](Data& d, bool v) { d.setShowBracingLengthLabel(v); }},
    {"Wall", "Show wall", [](const Data& d) { return d.showWall(); }, [](Data& d, bool v) { d.setShowWall(v); }},
    {"Other", "Show point number", [](const Data& d) { return d.showNodeNumber(); }, [](Data& d, bool v) { d.setShowNodeNumber(v); }},
    {"Other", "Show point", [](const Data& d) { return d.showNode(); }, [](Data& d, bool v) { d.setShowNode(v); }},
    {"Other", "Show wall points only", [](const Data& d) { return d.showWallNodesOnly(); },
     [](Data& d, bool v) { d.setShowWallNodesOnly(v); }},
    {"Other", "Show span label", [](const Data& d) { return d.showDraftSpanLabel(); }, [](Data& d, bool v) { d.setShowDraftSpanLabel(v); }},
    {"Other", "Show span", [](const Data& d) { return d.showDraftSpan(); }, [](Data& d, bool v) { d.setShowDraftSpan(v); }},
    {"Other", "Show construction line", [](const Data& d) { return d.showConstructionLine(); },
     [](Data& d, bool v) { d.setShowConstructionLine(v); }},
    {"Other", "Show notes", [](const Data& d) { return d.showDraftNotes(); }, [](Data& d, bool v) { d.setShowDraftNotes(v); }},
    {"Other", "Show dimension", [](const Data& d) { return d.showDraftDimension(); }, [](Data& d, bool v) { d.setShowDraftDimension(v); }},
    {"Other", "Show pipe", [](const Data& d) { return d.showPipe(); }, [](Data& d, bool v) { d.setShowPipe(v); }},
};

}  // namespace

TFormVeskBracingViewOptionsEditor::TFormVeskBracingViewOptionsEditor(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FormVeskBracingViewOptionsEditor"));
  setWindowTitle(QStringLiteral("View options editor"));
  auto* v = new QVBoxLayout(this);
  pcMain = new QTabWidget(this);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  v->addWidget(pcMain, 1);
  // Gives the layout of the page with this caption and adds the page on first use, so the tabs
  // come in the order in which the table first names them: "Wall" at 0, "Other" at 1. The cast
  // holds because each page gets a QVBoxLayout here.
  auto page = [this](const QString& caption) {
    for (int i = 0; i < pcMain->count(); ++i)
      if (pcMain->tabText(i) == caption) return static_cast<QVBoxLayout*>(pcMain->widget(i)->layout());
    auto* w = new QWidget(pcMain);
    pcMain->addTab(w, caption);
    return new QVBoxLayout(w);
  };
  for (const FlagRow& r : kRows) {
    QVBoxLayout* on = page(QLatin1String(r.page));
    // True once, at the first "Other" row, since the box exists from then on. The call to page()
    // just above has already added that page, so index 1 is valid.
    if (QLatin1String(r.page) == QLatin1String("Other") && !p_CoordinateSystem) {
      p_CoordinateSystem = new QCheckBox(QStringLiteral("Show coordinate system"), pcMain->widget(1));
      on->addWidget(p_CoordinateSystem);
      // clicked comes from the user's action and not from setChecked, so RefreshData can set the
      // box without writing the setting back.
      connect(p_CoordinateSystem, &QCheckBox::clicked, this, [this](bool checked) {
        if (!p_Settings) return;
        p_Settings->systemData.ShowCoordinateSystem = checked;
        if (onDataChanged) onDataChanged();
      });
    }
    auto* box = new QCheckBox(QLatin1String(r.caption), on->parentWidget());
    on->addWidget(box);
    p_Flags.push_back(Flag{box, r.read, r.write});
  }
  // The stretch goes in after the last box of each page; added earlier, it would push the boxes
  // that follow it to the bottom.
  for (int i = 0; i < pcMain->count(); ++i) static_cast<QVBoxLayout*>(pcMain->widget(i)->layout())->addStretch(1);
  // Each lambda keeps its own copy of the three pointers, so it does not depend on where p_Flags
  // stores them.
  for (const Flag& f : p_Flags) connect(f.box, &QCheckBox::clicked, this, [this, f](bool on) { Clicked(f, on); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  ButtonClose = new QPushButton(QStringLiteral("&Close"), this);
  ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
  buttons->addWidget(ButtonClose);
  v->addLayout(buttons);
  // Closing only hides the window, so its boxes and its links to plane and settings are still
  // there when it is shown again.
  connect(ButtonClose, &QPushButton::clicked, this, &QWidget::hide);
  pcMain->setCurrentIndex(0);
}

TFormVeskBracingViewOptionsEditor::~TFormVeskBracingViewOptionsEditor() = default;

// The plane is looked up at each click, so the flag goes to the plane set last. The argument is
// the state after the click: unticking "Show pipe" calls setShowPipe(false) and then
// onDataChanged.
void TFormVeskBracingViewOptionsEditor::Clicked(const Flag& flag, bool on) {
  VeskDrawingPlaneClass* plane = p_Plane.get();
  VeskDrawingPlaneSystemDataClass* data = plane ? plane->planeSystemData() : nullptr;
  if (!data) {
    // Without a plane the box shows nothing it could write.
    const QSignalBlocker silent(flag.box);
    flag.box->setChecked(false);
    return;
  }
  flag.write(*data, on);
  if (onDataChanged) onDataChanged();
}

// Without a plane, or with one that has no view settings, the flag boxes are cleared and disabled.
// The coordinate system box depends only on the user's settings and is not disabled with them.
void TFormVeskBracingViewOptionsEditor::RefreshData() {
  VeskDrawingPlaneClass* plane = p_Plane.get();
  const VeskDrawingPlaneSystemDataClass* data = plane ? plane->planeSystemData() : nullptr;
  for (const Flag& f : p_Flags) {
    const QSignalBlocker silent(f.box);
    f.box->setChecked(data && f.read(*data));
    f.box->setEnabled(data != nullptr);
  }
  const QSignalBlocker silent(p_CoordinateSystem);
  p_CoordinateSystem->setChecked(p_Settings && p_Settings->systemData.ShowCoordinateSystem);
}

// The match is exact, case included. The captions in the table all differ, so the order of the
// search does not matter.
QCheckBox* TFormVeskBracingViewOptionsEditor::Box(const QString& caption) const {
  if (p_CoordinateSystem->text() == caption) return p_CoordinateSystem;
  for (const Flag& f : p_Flags)
    if (f.box->text() == caption) return f.box;
  return nullptr;
}
