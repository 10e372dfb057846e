#include "FormVeskCompCopeEditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cstdint>
#include <limits>

#include "VeskCompCope.h"
#include "VeskCompCopeEditor.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskEditorsCommand.h"
#include "VeskInputEditorCore.h"

namespace {
// The code a failed cope or taper check records.
constexpr int CopeCode = 11;
}  // namespace

TFormVeskCompCopeEditor::TFormVeskCompCopeEditor(QWidget* parent) : TFormVeskCompSectionDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompCopeEditor"));
  helpKeyword = QStringLiteral("CC_Cope_Editor");
  auto* main = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  frameLeft = new TFrameVeskCompCopeEditor(false, pcMain);
  frameLeft->setObjectName(QStringLiteral("FrameCopeLeft"));
  frameRight = new TFrameVeskCompCopeEditor(true, pcMain);
  frameRight->setObjectName(QStringLiteral("FrameCopeRight"));
  pcMain->addTab(frameLeft, QString());
  pcMain->addTab(frameRight, QString());
  main->addWidget(pcMain);
  AddBoxes(frameLeft);
  AddBoxes(frameRight);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

int TFormVeskCompCopeEditor::MaterialType() const {
  const VeskCompMemberSpanClass* span = target().span;
  const VeskCompMaterialDataClass* m = span ? span->materialData() : nullptr;
  if (!m) return 1;
  return m->spanMaterialType() == smt_Timber ? 0 : m->spanMaterialType() == smt_Concrete ? 2 : 1;
}

QString TFormVeskCompCopeEditor::Word() const {
  return MaterialType() == 0 ? QStringLiteral("Taper") : QStringLiteral("Cope");
}

void TFormVeskCompCopeEditor::AddBoxes(TFrameVeskCompCopeEditor* f) {
  using C = VeskCompCopeClass;
  auto c = [f] { return f->veskCompCope; };
  auto add = [&](QLineEdit* e, std::function<TVeskNumberRule()> rule, std::function<double(C*)> get,
                 std::function<void(C*, double)> set, int decimals) {
    AddDataNumber(
        e, std::move(rule), [c, get] { return c() ? get(c()) : 0.0; },
        [c, set](double v) {
          if (c()) set(c(), v);
        },
        decimals, [f] { f->MarkErrors(); });
  };
  // The stiffener's section: whole millimetres within 32 bits.
  auto positive = [](const char* message) {
    const QString text = QLatin1String(message);
    return [text] {
      TVeskNumberRule r = TVeskNumberRule::Between(QString(), 1, std::numeric_limits<std::int32_t>::max(), true);
      r.message = text;
      return r;
    };
  };
  add(f->ebD, positive("The value for depth must be greater than 0."), [](C* x) { return double(x->depth()); },
      [](C* x, double v) { x->setDepth(std::int32_t(v)); }, 0);
  add(f->ebW, positive("The value for width must be greater than 0."), [](C* x) { return double(x->width()); },
      [](C* x, double v) { x->setWidth(std::int32_t(v)); }, 0);
  add(f->ebStartDepth,
      [c] { return DataRange(QStringLiteral("Start depth"), c() ? c()->startDepthMin() : 0, c() ? c()->startDepthMax() : 0); },
      [](C* x) { return x->startDepth(); }, [](C* x, double v) { x->setStartDepth(v); }, 1);
  add(f->ebEndDepth,
      [c] { return DataRange(QStringLiteral("End depth"), c() ? c()->endDepthMin() : 0, c() ? c()->endDepthMax() : 0); },
      [](C* x) { return x->endDepth(); }, [](C* x, double v) { x->setEndDepth(v); }, 1);
  add(f->ebCropAngle,
      [] { return TVeskNumberRule::Between(QStringLiteral("Crop angle"), 0, TFrameVeskCompCopeEditor::CropAngleMax); },
      [](C* x) { return x->cropAngle(); }, [](C* x, double v) { x->setCropAngle(v); }, 2);
  add(f->ebLength,
      [c] { return DataRange(QStringLiteral("Length"), c() ? c()->userLengthMin() : 0, c() ? c()->userLengthMax() : 0); },
      [](C* x) { return x->userLength(); }, [](C* x, double v) { x->setUserLength(v); }, 1);
  add(f->ebExtension,
      [c] { return DataRange(QStringLiteral("Extension"), c() ? c()->extensionMin() : 0, c() ? c()->extensionMax() : 0); },
      [](C* x) { return x->extension(); }, [](C* x, double v) { x->setExtension(v); }, 1);
  f->onValuesChanged = [this] { ShowFrameValues(); };
}

void TFormVeskCompCopeEditor::ShowFrameValues() {
  ShowNumbers();
  frameLeft->MarkErrors();
  frameRight->MarkErrors();
}

void TFormVeskCompCopeEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  const VeskCompSectionTarget& t = target();
  const QString word = Word();
  pcMain->setTabText(0, word + QStringLiteral(" left "));
  pcMain->setTabText(1, word + QStringLiteral(" right "));
  pcMain->setTabToolTip(0, word + QStringLiteral(" at the start of the span"));
  pcMain->setTabToolTip(1, word + QStringLiteral(" at the end of the span"));
  setWindowTitle(t.span ? word + QStringLiteral(" editor - (") + t.member->markName() + QStringLiteral(" - ") +
                              t.span->name() + QStringLiteral(")")
                        : word + QStringLiteral(" editor"));
  TakeSnapshot(urest_CopeData);
  frameLeft->veskCompCope = t.span ? t.span->copeLeft() : nullptr;
  frameRight->veskCompCope = t.span ? t.span->copeRight() : nullptr;
  for (TFrameVeskCompCopeEditor* f : {frameLeft, frameRight}) {
    f->materialType = MaterialType();
    f->helpKeyword = helpKeyword;
    f->ignoreValidate = ignoreValidate;
    f->InitialiseData(veskJob(), veskModel(), veskSystemData());
  }
  ShowFrameValues();
  btnOK->setEnabled(t.span != nullptr);
  pcMain->setCurrentIndex(t.span ? FailingEndPage(CopeCode, t.span->copeLeft(), t.span->copeRight()) : 0);
}

void TFormVeskCompCopeEditor::ActionOKExecute() {
  const VeskCompSectionTarget& t = target();
  if (!t.span) return;
  AcceptAfterCheck([this, &t] { return CheckBothEnds(pcMain, t.span->copeLeft(), t.span->copeRight()); });
}

bool RunCompCopeEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  TFormVeskCompCopeEditor dialog(host.owner);
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}
