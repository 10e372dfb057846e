#pragma once
// What other modules read of the beam/column module's members and frame
// models: a member by its mark with its spans and their steel, its supports,
// its combination headings and its reactions, and the frame models with
// their selected nodes. The beam/column module answers it over its model
// (it registers the reader when its classes register); a module that reads
// through it includes no beam/column header.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class VeskObjectClass;

// The results of the X or the Y axis.
enum class VeskCompReadAxis { X, Y };

// The steel of a span; isSteel false for timber and concrete spans.
struct VeskCompReadSpanSteel {
  bool isSteel = false;
  QString materialName, sizeName, gradeName;
};

// A support's type in the member's order: 0 free, 1 pinned, 2 fixed,
// 3 spring, 4 roller.
struct VeskCompReadSupport {
  int type = 0;
  QString gridNode;
  bool isFree() const { return type == 0; }
};

// One applied load-combination heading.
struct VeskCompReadHeading {
  QString name;
  // The first heading's name, or for i > 1 that name, "+" and this one's.
  QString combinedHeading;
  double actualAxialLoad = 0;
  int combinationNumber = 0;  // index of its results
};

class IVeskCompReadMember {
 public:
  virtual ~IVeskCompReadMember() = default;
  virtual QString markName() const = 0;
  virtual QString description() const = 0;
  // On hold: its results are not to be used.
  virtual bool isHeld() const = 0;
  virtual int stateIndex() const = 0;
  // Spans and supports of the current axis, 1-based.
  virtual int numberOfSpans() const = 0;
  virtual VeskCompReadSpanSteel spanSteel(int span) const = 0;
  // The supports, counted among those not free, at the span's two ends.
  virtual QList<int> endSupports(int span) const = 0;
  virtual int numberOfSupports() const = 0;
  virtual VeskCompReadSupport support(int i) const = 0;
  // The index of the n-th support that is not free; 0 when there is none.
  virtual int GetReactionIndex(int n) const = 0;
  virtual int numberOfHeadings() const = 0;
  virtual VeskCompReadHeading heading(int i) const = 0;
  virtual int criticalCombination(VeskCompReadAxis axis) const = 0;
  // The reaction and moment at a support for the results of one
  // combination, in the units of the results; false when the axis has no
  // such results.
  virtual bool reaction(VeskCompReadAxis axis, int combinationNumber, int support, double& force,
                        double& moment) const = 0;
};

struct VeskCompReadNode {
  QString name;
  bool selected = false;
};

class IVeskCompReadModel {
 public:
  virtual ~IVeskCompReadModel() = default;
  // The member whose mark equals the text without regard to case, or none;
  // valid while the model is unchanged.
  virtual std::unique_ptr<IVeskCompReadMember> MemberByMark(const QString& mark) const = 0;
  virtual int numberOfFrameModels() const = 0;
  virtual QString frameModelName(int i) const = 0;
  virtual QList<VeskCompReadNode> frameModelNodes(int i) const = 0;
  // The marks, in member order, of the members taken from frame model i
  // that have a steel span.
  virtual QStringList frameModelSteelMembers(int /*i*/) const { return {}; }
};

// The beam/column model's reader; none for an object that is not one, or
// while the beam/column module has not registered.
std::unique_ptr<IVeskCompReadModel> ReadCompModel(const VeskObjectClass* compModel);
using VeskCompReadModelFactory = std::function<std::unique_ptr<IVeskCompReadModel>(const VeskObjectClass*)>;
void SetCompReadModelFactory(VeskCompReadModelFactory factory);
