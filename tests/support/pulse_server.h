#pragma once
// Tests that play and record through a real sound server need one: the
// private PulseAudio server that scripts/with-pulseaudio starts (make test
// runs every test under it). Without a server such a test skips, except on
// CI (CI=true), where a missing server is a failure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "platform/audio/pulse_server.h"

namespace quillon::testing {

inline bool OnCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string_view(ci) == "true";
}

}  // namespace quillon::testing

#define QUILLON_NEED_PULSE_SERVER()                                                       \
  do {                                                                                    \
    if (!::quillon::platform::audio::PulseServerAnswers()) {                              \
      if (::quillon::testing::OnCi()) FAIL() << "no PulseAudio server answers on CI";     \
      GTEST_SKIP() << "no PulseAudio server answers (run under scripts/with-pulseaudio)"; \
    }                                                                                     \
  } while (false)
