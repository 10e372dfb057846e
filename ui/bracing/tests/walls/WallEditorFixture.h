#pragma once
// A job on the job road whose plan holds a floor "Ground" and three walls
// over the default libraries, for the wall data editor and its rules.
#include <QLineEdit>
#include <QTest>

#include "BracingWindowTestSupport.h"
#include "ModalCloser.h"
#include "VeskCellGrid.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallDataEditor.h"
#include "VeskBracingWallOpening.h"
#include "VeskXMLWriter.h"

namespace wall_editor_test {

// Where two saved plans part, for a failure's message.
inline std::string FirstDifference(const QString& a, const QString& b) {
  qsizetype at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const qsizetype from = std::max<qsizetype>(0, at - 200);
  return (a.mid(from, 400) + QStringLiteral("\n----- became -----\n") + b.mid(from, 400)).toStdString();
}

// Typed in a cell's in-place entry and committed with Return.
inline void TypeInCell(TVeskCellGrid* grid, int row, int column, const QString& text) {
  grid->setCurrentCell(row, column);
  grid->editItem(grid->item(row, column));
  QCoreApplication::processEvents();
  QLineEdit* editor = nullptr;
  for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) editor = e;
  ASSERT_TRUE(editor);
  editor->setText(text);
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  // A refused cell opens its entry again: leave it.
  grid->CancelEditing();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the action on the modal dialog of type D that opens next, once it
// shows (inside its exec); a test whose dialog never came stops the watch.
template <class D>
void WhenDialogShown(std::function<void(D&)> action) {
  WhenDialogAppears<D>([action = std::move(action)](D* dialog) { action(*dialog); });
}

// The fixture's two walls, a third 6000 mm one and wall 1 current; the
// walls are 6000 mm long, 2400 mm high.
template <class Base>
class WallsOf : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    this->AddFloorAndWalls();
    this->plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 0, -8000}, {6000, 0, -8000}), nullptr)
        ->setName(QStringLiteral("East"));
    this->plan->FixUp();
    for (int i = 1; i <= 3; ++i) walls[i - 1] = this->plan->GetWallData(i);
    this->plan->setCurrentWallData(walls[0]);
    // Cancel puts everything back without asking; the question has its own test.
    this->Settings()->systemData.ConfirmToCancel = false;
  }
  VeskBracingWallDataClass* walls[3] = {};
  // A make-up of the given skins (mm), new in the plan's library.
  VeskBracingWallDefinitionClass* Definition(int out, int in) {
    VeskBracingWallDefinitionClass* d = this->plan->bracingLibrary()->CreateAndAddWallDefinition();
    d->setName(QStringLiteral("Skins %1-%2").arg(out).arg(in));
    d->setOutThickness(out);
    d->setInThickness(in);
    return d;
  }
  // A panel type rated 3.4 kN/m (or a diagonal rated in kN), lengths 400
  // to 6000, heights 400 to 3000, placed 1200 x 2400.
  VeskBracingCommonWallBracingClass* PanelType(bool axial = false) {
    VeskBracingCommonWallBracingClass* type = this->plan->bracingLibrary()->CreateAndAddWallBracing();
    type->setLengthMinimum(400);
    type->setLengthMaximum(6000);
    type->setLengthIncrement(100);
    type->setHeightMinimum(400);
    type->setHeightMaximum(3000);
    type->setHeightIncrement(100);
    type->setLengthInitial(1200);
    type->setHeightInitial(2400);
    type->setBracingCapacity(3.4);
    type->setAxialCapacity(axial);
    return type;
  }
  // The wall data editor on the plan's current wall, shown.
  std::unique_ptr<TFormVeskBracingWallDataEditor> OpenEditor() {
    auto d = std::make_unique<TFormVeskBracingWallDataEditor>();
    d->InitialiseData(this->road->job(), this->road->model(), this->Settings());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  // The messages shown since the last clear, joined by "|".
  QString Messages() { return bracing_test::RecordedMessages().join(QStringLiteral("|")); }
  // The plan's library as it saves.
  QString LibraryXml() {
    VeskXMLWriter writer;
    writer.StartDocument();
    this->plan->bracingLibrary()->SaveToXML(writer);
    writer.EndDocument();
    return writer.text();
  }
  // The plan as it saves.
  QString Xml() {
    VeskXMLWriter writer;
    writer.StartDocument();
    this->plan->SaveToXML(writer);
    writer.EndDocument();
    return writer.text();
  }
};

using WallEditorFixture = WallsOf<bracing_window_test::PlanWindowFixture>;

}  // namespace wall_editor_test
