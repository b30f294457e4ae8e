/*
 * Builds the twiddle table for one transform stage by stepping a float rotation recurrence and
 * recording each value it takes, so the table holds exactly the step-by-step factors.
 */
#include "spectrum/twiddle_table.h"

#include <cmath>

#include "spectrum/fft.h"

namespace quillon::spectrum {

TwiddleRecurrence::TwiddleRecurrence(int stage, bool inverse) {
  // pow yields a double near 2^stage; adding 0.1 before truncating keeps le at the intended power
  // of two.
  const int le = static_cast<int>(std::pow(2.0, stage) + 0.1);
  groups_ = le / 2;
  const float a = Pi() / static_cast<float>(groups_);
  sr_ = static_cast<float>(std::cos(static_cast<double>(a)));
  si_ = static_cast<float>(-std::sin(static_cast<double>(a)));
  if (inverse) si_ = -si_;
}

void TwiddleRecurrence::Advance() {
  const float ur = ur_;
  const float ui = ui_;
  // Both new parts are computed from the saved old ur and ui, so updating ui_ first does not feed
  // a changed value into ur_.
  ui_ = sr_ * ui + si_ * ur;
  ur_ = sr_ * ur - si_ * ui;
}

StageTwiddles MakeStageTwiddles(int stage, bool inverse) {
  TwiddleRecurrence w(stage, inverse);
  StageTwiddles table;
  table.re.resize(static_cast<std::size_t>(w.Groups()));
  table.im.resize(static_cast<std::size_t>(w.Groups()));
  for (int j = 0; j < w.Groups(); ++j, w.Advance()) {
    table.re[static_cast<std::size_t>(j)] = w.Re();
    table.im[static_cast<std::size_t>(j)] = w.Im();
  }
  return table;
}

}  // namespace quillon::spectrum
