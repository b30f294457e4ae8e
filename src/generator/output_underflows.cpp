/*
 * Builds the underflow warning: a count of 1 reads "once", any other count, 0 included, "N times".
 */
#include "generator/output_underflows.h"

namespace quillon::generator {

std::string OutputUnderflowsText(std::uint64_t count) {
  const std::string times = count == 1 ? "once" : std::to_string(count) + " times";
  return "The sound output ran dry " + times + " while playing: the signal has gaps of silence.";
}

}  // namespace quillon::generator
