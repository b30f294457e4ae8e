#pragma once
// What a command or the window says when the sound output ran dry while the
// generator played: the stimulus then held stretches of silence, and a
// measurement taken meanwhile is not of the signal asked for.
#include <cstdint>
#include <string>

namespace quillon::generator {

std::string OutputUnderflowsText(std::uint64_t count);

}  // namespace quillon::generator
