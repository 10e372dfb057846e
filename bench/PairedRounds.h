#pragma once
// Ratios from paired rounds: each round times its sides back to back in this
// thread's CPU time, so a busy host slows both sides of a round alike; the
// figure is the median of the rounds' ratios.
#include <algorithm>
#include <ctime>
#include <vector>

inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The thread CPU time of one call; what the call returns is freed after the
// clock stops, so freeing is not part of the work.
template <class Work>
double ThreadTimeOf(Work&& work) {
  const double t0 = ThreadSeconds();
  [[maybe_unused]] auto kept = work();
  const double elapsed = ThreadSeconds() - t0;
  return elapsed;
}

// Collects one ratio per round; a round whose bottom took no measurable time
// gives none.
class PairedRatio {
 public:
  void Add(double top, double bottom) {
    if (bottom > 0) p_Ratios.push_back(top / bottom);
  }
  // 0 when no round gave a ratio.
  double Median() {
    if (p_Ratios.empty()) return 0;
    const auto middle = p_Ratios.begin() + std::ptrdiff_t(p_Ratios.size() / 2);
    std::nth_element(p_Ratios.begin(), middle, p_Ratios.end());
    return *middle;
  }

 private:
  std::vector<double> p_Ratios;
};

// The median over rounds of top's time over bottom's, timed back to back in
// each round (top first).
template <class Top, class Bottom>
double PairedMedian(int rounds, Top&& top, Bottom&& bottom) {
  PairedRatio ratio;
  for (int i = 0; i < rounds; ++i) {
    const double t = ThreadTimeOf(top);
    const double b = ThreadTimeOf(bottom);
    ratio.Add(t, b);
  }
  return ratio.Median();
}

// As PairedMedian, but the sides swap their order every other round and a
// first round warms caches and the allocator without counting: a side that
// always ran second would find what the first left behind.
template <class Top, class Bottom>
double AlternatingPairedMedian(int rounds, Top&& top, Bottom&& bottom) {
  ThreadTimeOf(top);
  ThreadTimeOf(bottom);
  PairedRatio ratio;
  for (int i = 0; i < rounds; ++i) {
    double t = 0, b = 0;
    if (i % 2 == 0) {
      t = ThreadTimeOf(top);
      b = ThreadTimeOf(bottom);
    } else {
      b = ThreadTimeOf(bottom);
      t = ThreadTimeOf(top);
    }
    ratio.Add(t, b);
  }
  return ratio.Median();
}
