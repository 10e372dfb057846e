#pragma once
// Orders picked nodes along their run: by distance from one node of the
// pair farthest apart, so the run reads from one end to the other.
#include <algorithm>
#include <utility>
#include <vector>

#include "VeskMaths.h"

// The pair farthest apart, each node against every later one; a pair
// replaces the best only when strictly farther. Both null with fewer than two.
template <class Node>
std::pair<Node*, Node*> FarthestPair(const std::vector<Node*>& nodes) {
  Node *first = nullptr, *second = nullptr;
  double best = -1;
  for (std::size_t i = 0; i < nodes.size(); ++i)
    for (std::size_t j = i + 1; j < nodes.size(); ++j) {
      const double d = Distance3D(nodes[i]->point(), nodes[j]->point());
      if (d > best) {
        best = d;
        first = nodes[i];
        second = nodes[j];
      }
    }
  return {first, second};
}

// Returns the farthest pair (first, second), both null with fewer than two
// nodes; nodes is left sorted from first.
template <class Node>
std::pair<Node*, Node*> SortAlongFarthestPair(std::vector<Node*>& nodes) {
  const auto [first, second] = FarthestPair(nodes);
  if (!first) return {nullptr, nullptr};
  const auto origin = first->point();
  std::stable_sort(nodes.begin(), nodes.end(), [&](const Node* a, const Node* b) {
    return Distance3D(origin, a->point()) < Distance3D(origin, b->point());
  });
  return {first, second};
}
