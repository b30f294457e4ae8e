#pragma once
// The twiddle factors of one stage of the radix-2 transform. A stage of
// le = 2^stage points turns its running twiddle from (1, 0) by one rotation
// (one cosine and one sine, taken in double and rounded to float) after each
// butterfly group j = 0 .. le2−1, in float. The table holds the le2 values
// that running twiddle takes, so the butterflies of a stage may run in any
// order and still see exactly the factors of the step-by-step recurrence.
// A stage's factors do not depend on the transform length.
#include <vector>

namespace quillon::spectrum {

// The running twiddle of one stage, advanced one group at a time.
class TwiddleRecurrence {
 public:
  TwiddleRecurrence(int stage, bool inverse);

  int Groups() const { return groups_; }  // le2
  float Re() const { return ur_; }
  float Im() const { return ui_; }
  void Advance();

 private:
  int groups_;
  float sr_;
  float si_;
  float ur_ = 1.0f;
  float ui_ = 0.0f;
};

struct StageTwiddles {
  std::vector<float> re;  // le2 values each
  std::vector<float> im;
};

StageTwiddles MakeStageTwiddles(int stage, bool inverse);

}  // namespace quillon::spectrum
