#pragma once
// One ordering of members for calculation: every member is moved after the
// members its loads take reactions, axial loads or moments from. The moves
// made are recorded so that a circular loading condition is found.
#include <QHash>
#include <QString>
#include <QStringList>
#include <unordered_map>
#include <utility>
#include <vector>

class VeskCompMemberClass;
class VeskMemberClass;

class CompMemberDependencyOrder {
 public:
  explicit CompMemberDependencyOrder(std::vector<VeskCompMemberClass*>& list);

  // Reorders the list; false, with the path of marks, on a circular loading
  // condition (the list then stays as it was).
  bool Run(QString& path);
  // Whether the moves recorded after index p lead from the dependency back
  // to the mark; the path lists the marks passed. Moves that loop without
  // reaching the mark end the search with no cycle found.
  bool FindLoadingCycle(const QString& mark, const QString& dependency, int p, QString& path) const;
  void RecordMove(const QString& first, const QString& second);

 private:
  void MoveTo(int id, int p);

  std::vector<VeskCompMemberClass*>& p_List;
  std::vector<QStringList> p_Items;
  std::vector<int> p_Position;  // by member id
  std::vector<int> p_Order;     // member ids by position
  QHash<QString, int> p_ByMark;
  std::unordered_map<const VeskMemberClass*, std::vector<int>> p_Alternatives;
  std::vector<std::pair<QString, QString>> p_Moves;
  QHash<QString, std::vector<int>> p_MovesByFirst;
};
